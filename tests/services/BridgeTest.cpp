// The receiver's queue and slots, and the flat JSON writer.
#include "services/bridge/Callbacks.h"
#include "services/bridge/Jsoner.h"

#include "ServicesFixture.h"

#include <thread>

using namespace Trelmore;

namespace {

using BridgeTest = ServicesFixture;

// Puts messages into the receiver's queue, runs frames to drain it, and checks which handler got
// what. Answers to a request go to a slot that is emptied before its handler runs, while pushed
// messages keep theirs armed. Nothing is delivered by Receive itself, so each check follows a
// frame or a direct drain. The later tests cover the JSON writer, whose buffer and chapter source
// are shared by all callers, and the reader that falls back to a given record.
TEST_F(BridgeTest, OneShotSlotIsTakenOutBeforeItsHandlerRuns) {
    std::vector<std::string> got;
    Callbacks::Slots().onPurchaseResult = [&](const std::optional<std::string>& text) {
        got.push_back("first:" + text.value_or(""));
        // A request made inside the handler arms the slot for its own answer.
        Callbacks::Slots().onPurchaseResult = [&](const std::optional<std::string>& t) {
            got.push_back("second:" + t.value_or(""));
        };
    };
    Callbacks::Receive("OnPurchaseResult", "{\"status\":\"a\"}");
    Frames();
    // Both messages wait in the queue together. The first uses up the slot that the handler armed,
    // so the second finds it empty and is dropped.
    Callbacks::Receive("OnPurchaseResult", "{\"status\":\"b\"}");
    Callbacks::Receive("OnPurchaseResult", "{\"status\":\"c\"}");
    Frames();
    EXPECT_EQ(got, (std::vector<std::string>{"first:{\"status\":\"a\"}", "second:{\"status\":\"b\"}"}));
}

TEST_F(BridgeTest, FailedHandlerDoesNotStayArmedNorStopTheQueue) {
    int failures = 0;
    int after = 0;
    Callbacks::Slots().onSkuDetailsResult = [&](const std::optional<std::string>&) {
        ++failures;
        throw std::runtime_error("handler failed");
    };
    Callbacks::Slots().onRateAppResult = [&](bool) { ++after; };
    // All three go through one drain. The first handler throws, the rating answer still arrives,
    // and the third message finds its slot already empty, so the failure count stays at 1.
    Callbacks::Receive("OnSkuDetailsResult", "{}");
    Callbacks::Receive("OnRateAppResult", "true");
    Callbacks::Receive("OnSkuDetailsResult", "{}");
    Frames();
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(after, 1);
}

TEST_F(BridgeTest, FlagAnswersReadOnlyTheWordTrue) {
    struct Case {
        const char* text;
        bool expected;
    };
    for (Case c : {Case{"true", true}, {"TRUE", true}, {"True", true}, {"1", false}, {"yes", false}, {"", false}}) {
        // Left empty until the handler runs, so an answer that never arrives fails the check
        // instead of passing for false.
        std::optional<bool> got;
        Callbacks::Slots().onPlayServiceSaveResult = [&](bool saved) { got = saved; };
        Callbacks::Receive("OnSaveResult", std::string(c.text));
        Frames();
        EXPECT_EQ(got, c.expected) << c.text;
    }
}

TEST_F(BridgeTest, AnswersFromOtherThreadsRunOnTheMainThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 200;
    const auto mainThread = std::this_thread::get_id();
    // Needs no lock, because the handler that fills it runs on the main thread alone.
    std::vector<std::vector<int>> seen(kThreads);
    bool allOnMain = true;
    // This handler is set once and takes all 800 messages; it is not used up by the first.
    Callbacks::Slots().onFcmMessageReceived = [&](const std::optional<std::string>& text) {
        allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
        // The text is the sender's digit, a colon and the number: "3:17" is number 17 from sender
        // 3. One digit is read, so there can be at most ten senders.
        int sender = text->at(0) - '0';
        seen[sender].push_back(std::stoi(text->substr(2)));
    };
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t)
        senders.emplace_back([t] {
            for (int i = 0; i < kPerThread; ++i)
                NativeBridge::SendMessage("Trelmore", "OnFcmMessageReceived",
                                          std::to_string(t) + ":" + std::to_string(i));
        });
    // These frames drain while the senders are still at work, so adding and taking overlap.
    for (int frame = 0; frame < 50; ++frame)
        Frames();
    for (auto& sender : senders)
        sender.join();
    // After the join nothing more can be added, so this pass collects whatever is left and the
    // counts must be complete.
    Frames();
    EXPECT_TRUE(allOnMain);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread));
        // Order is promised only within one sender; messages of different senders may mix freely.
        EXPECT_TRUE(std::is_sorted(seen[t].begin(), seen[t].end()));
    }
}

TEST_F(BridgeTest, ActionQueuedDuringTheDrainRunsInTheSamePass) {
    std::vector<int> order;
    Callbacks::CallInMainThread([&] {
        order.push_back(1);
        // Queued while the drain runs, it lands behind the action that already waits, which gives
        // 1, 2, 3.
        Callbacks::CallInMainThread([&] { order.push_back(3); });
    });
    Callbacks::CallInMainThread([&] { order.push_back(2); });
    Callbacks::DrainQueue();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    // A second drain finds nothing, so no action runs twice.
    Callbacks::DrainQueue();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(BridgeTest, JsonerWritesFlatMembersInOrder) {
    struct Case {
        std::vector<ParamValue> params;
        std::string expected;
    };
    // Names and values alternate. Text, int and float values are written, while bool, double,
    // 64-bit and null ones are left out with their names, so the second case keeps only "k". A
    // name without a value writes nothing.
    const std::vector<Case> cases = {
        {{"a", "x", "b", 2, "c", 1.5f}, R"({"a":"x","b":2,"c":1.5})"},
        {{"flag", true, "wide", 2.0, "big", int64_t{7}, "n", nullptr, "k", "v"}, R"({"k":"v"})"},
        {{"q", "say \"hi\"\\"}, R"({"q":"say \"hi\"\\"})"},
        {{"odd"}, "{}"},
        {{}, "{}"},
    };
    for (const auto& c : cases) {
        Jsoner::AddParams(c.params);
        EXPECT_EQ(Jsoner::GetJsonAndClear(), c.expected);
    }
    EXPECT_EQ(Jsoner::GetJsonAndClear(), "{}");
}

TEST_F(BridgeTest, JsonerFailedCallLeavesNothingForTheNextRequest) {
    // The 5 stands where a name belongs. The good pair before it must be dropped as well, or "a"
    // would turn up in the next request.
    EXPECT_THROW(Jsoner::AddParams({"a", "x", 5, "y"}), std::invalid_argument);
    Jsoner::Add("next", 1);
    EXPECT_EQ(Jsoner::GetJsonAndClear(), R"({"next":1})");
}

TEST_F(BridgeTest, JsonerChapterPlaceholderNeedsARun) {
    Jsoner::Add("level", std::string("[]"));
    EXPECT_EQ(Jsoner::GetJsonAndClear(), R"({"level":"[]"})");
    // With a source the placeholder "[]" becomes the chapter plus one, so 4 is written as "5".
    // Without one it goes out as it is.
    Jsoner::SetChapterSource([] { return std::optional<int>(4); });
    Jsoner::Add("level", std::string("[]"));
    EXPECT_EQ(Jsoner::GetJsonAndClear(), R"({"level":"5"})");
    // The source outlives the test, so it is taken away again for those that follow.
    Jsoner::SetChapterSource(nullptr);
}

// Its own defaults differ from the fallback's values, so a result shows whether it came from a new
// record or from the fallback.
struct Sample {
    int32_t count = 0;
    std::string name = "none";
    void Read(const JsonReader& reader) {
        reader.Read("count", count);
        reader.Read("name", name);
    }
};

TEST_F(BridgeTest, FromJsonGivesTheDefaultForEmptyBrokenOrMistypedText) {
    const Sample fallback{-1, "fallback"};
    EXPECT_EQ(Jsoner::FromJson(std::string(), fallback).count, -1);
    EXPECT_EQ(Jsoner::FromJson(std::nullopt, fallback).count, -1);
    EXPECT_EQ(Jsoner::FromJson(std::string("not json"), fallback).name, "fallback");
    // One field of the wrong type rejects the whole record, not just that field.
    EXPECT_EQ(Jsoner::FromJson(std::string(R"({"count":"three"})"), fallback).count, -1);
    Sample read = Jsoner::FromJson(std::string(R"({"count":3})"), fallback);
    EXPECT_EQ(read.count, 3);
    EXPECT_EQ(read.name, "none"); // a new record: fields it lacks keep the record's own defaults
}

} // namespace
