// The background clip baker.
#include "engine/audio/synth/ClipBaker.h"

#include "engine/audio/synth/RecipeRenderer.h"
#include "engine/audio/synth/ScoreRenderer.h"
#include "engine/base/Log.h"

namespace engine::synth {

namespace {

// Renders into the clip; a recipe that cannot be rendered leaves an empty clip (which plays
// nothing) and says why.
template <class Render> void FillClip(AudioClip& clip, Render&& render) {
    std::vector<float> samples;
    try {
        samples = render();
    } catch (const std::exception& e) {
        // A throw leaves `samples` empty and goes no further, so one bad recipe neither ends the
        // worker thread nor keeps later jobs from running.
        Log::Error("sound '{}' cannot be made: {}", clip.Name(), e.what());
    }
    // Reached on failure too: the clip is filled either way, so nothing waits forever for a sound
    // that could not be made.
    clip.Fill(std::move(samples));
}

} // namespace

// The thread may enter Run() at once, so `worker_` must stay the last member declared: the mutex,
// queues and flags are then built before it starts.
ClipBaker::ClipBaker() : worker_([this] { Run(); }) {}

ClipBaker::~ClipBaker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Dropping the queued jobs leaves only the one being rendered; Run() sees `stopping_`
        // after it, so the join waits for one job at most.
        effectJobs_.clear();
        musicJobs_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

ClipBaker& ClipBaker::Shared() {
    static ClipBaker baker;
    return baker;
}

void ClipBaker::Enqueue(Urgency urgency, std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        (urgency == Urgency::Effect ? effectJobs_ : musicJobs_).push_back(std::move(job));
    }
    wake_.notify_one();
}

void ClipBaker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || HasJobs(); });
        if (stopping_) break;
        // Chosen afresh for each job: an effect that arrives during a score waits for that score,
        // but goes ahead of all queued music.
        auto& queue = effectJobs_.empty() ? musicJobs_ : effectJobs_;
        std::function<void()> job = std::move(queue.front());
        queue.pop_front();
        busy_ = true;
        // Rendering without the lock lets Enqueue return at once. Meanwhile `busy_` tells
        // WaitUntilIdle that empty queues do not yet mean finished work.
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (!HasJobs()) idle_.notify_all();
    }
    idle_.notify_all();
}

void ClipBaker::WaitUntilIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return stopping_ || (!HasJobs() && !busy_); });
}

AudioClipPtr ClipBaker::Bake(std::string name, SoundRecipe recipe) {
    auto clip = AudioClip::Pending(std::move(name), 1, RecipeRenderer::PlannedFrames(recipe));
    // The job holds its own pointer to the clip, so the clip outlives a caller that drops it
    // before rendering.
    Enqueue(Urgency::Effect,
            [clip, recipe = std::move(recipe)] { FillClip(*clip, [&] { return RecipeRenderer::Render(recipe); }); });
    return clip;
}

AudioClipPtr ClipBaker::Bake(std::string name, Score score) {
    int frames = 0;
    // A score whose length cannot be worked out still yields a clip, planned at 0 frames, instead
    // of throwing at the caller.
    try {
        frames = ScoreRenderer::LoopFrames(score);
    } catch (const std::exception&) {
        // Rendering reports it.
    }
    auto clip = AudioClip::Pending(std::move(name), 2, frames);
    Enqueue(Urgency::Music,
            [clip, score = std::move(score)] { FillClip(*clip, [&] { return ScoreRenderer::Render(score); }); });
    return clip;
}

AudioClipPtr ClipBaker::BakeNow(std::string name, const SoundRecipe& recipe) {
    auto clip = AudioClip::Pending(std::move(name), 1, RecipeRenderer::PlannedFrames(recipe));
    FillClip(*clip, [&] { return RecipeRenderer::Render(recipe); });
    return clip;
}

AudioClipPtr ClipBaker::BakeNow(std::string name, const Score& score) {
    // The planned length can be 0 here, since the clip is filled before the caller gets it.
    auto clip = AudioClip::Pending(std::move(name), 2, 0);
    FillClip(*clip, [&] { return ScoreRenderer::Render(score); });
    return clip;
}

} // namespace engine::synth
