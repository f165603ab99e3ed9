// Makes clips from recipes and scores on a background thread, so that no frame waits for the
// synthesiser. A baked clip is handed out at once, not yet ready, with its planned length; it
// becomes ready when rendered. A source asked to play it meanwhile starts it when it is ready.
// Effects are made before music: a click must not wait behind a long score, while music may
// start a moment late.
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/SoundRecipe.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine::synth {

class ClipBaker {
public:
    ClipBaker();
    // Finishes the clip being rendered; the rest stay unready.
    ~ClipBaker();
    ClipBaker(const ClipBaker&) = delete;
    ClipBaker& operator=(const ClipBaker&) = delete;

    // The process's baker, started on first use.
    static ClipBaker& Shared();

    // A mono effect.
    AudioClipPtr Bake(std::string name, SoundRecipe recipe);
    // A stereo music loop.
    AudioClipPtr Bake(std::string name, Score score);
    // Blocks until every clip asked for so far is ready (for tools and tests).
    void WaitUntilIdle();

    // The same, at once, on the calling thread.
    static AudioClipPtr BakeNow(std::string name, const SoundRecipe& recipe);
    static AudioClipPtr BakeNow(std::string name, const Score& score);

private:
    enum class Urgency { Effect, Music };
    void Enqueue(Urgency urgency, std::function<void()> job);
    bool HasJobs() const { return !effectJobs_.empty() || !musicJobs_.empty(); }
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> effectJobs_;
    std::deque<std::function<void()>> musicJobs_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine::synth
