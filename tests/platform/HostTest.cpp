/*
 * Tests the parts that connect the game to its host: touch input, frame pacing, the picture's
 * place in the window, pausing and quitting, background threads, and links passed between two
 * running games. The first ones are plain calculations with expected values. The later ones
 * involve other threads, so they use promises, semaphores or held writes to fix the order of
 * events instead of relying on sleeps. A link's deletion runs on the writer's thread, and
 * WaitForWrites is the point after which its outcome can be checked.
 */
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Letterbox.h"
#include "platform/desktop/Worker.h"
#include "platform/host/BackgroundWork.h"
#include "platform/host/Chore.h"
#include "platform/host/Lifecycle.h"
#include "platform/storage/FolderLock.h"
#include "tests/support/HeldWriter.h"
#include "tests/support/OddFiles.h"
#include "tests/support/TemporaryFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <future>
#include <semaphore>

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Describes the next frames' touches, such as "0B 1S|0E": finger ids with the initials of their phases.
std::string NextFrames(InputQueue& queue, int count) {
    std::vector<std::string> frames;
    for (Input input; count > 0; count--) {
        queue.FillNextFrame(input);
        std::vector<std::string> touches;
        // The phase's number picks its letter, so the string has to follow the order of the
        // TouchPhase values. A frame without touches becomes an empty string, which is why some
        // expected texts end in "|".
        for (const Touch& touch : input.touches)
            touches.push_back(fmt::format("{}{}", touch.fingerId, "BMSEC"[static_cast<int>(touch.phase)]));
        frames.push_back(fmt::format("{}", fmt::join(touches, " ")));
    }
    return fmt::format("{}", fmt::join(frames, "|"));
}

TEST(InputQueue, GivesEachFingerOnePhaseInEveryFrame) {
    InputQueue queue;
    for (int click = 0; click < 2; click++) {
        queue.Press(InputQueue::MOUSE, 1, 1);
        queue.Release(InputQueue::MOUSE, 1, 1);
    }
    // Both clicks were queued before the first frame. Each press and release still gets a frame of
    // its own, so a click shorter than a frame is not lost.
    EXPECT_EQ(NextFrames(queue, 5), "0B|0E|0B|0E|");

    queue.Press(70, 1, 1);
    queue.Press(71, 1, 1);
    queue.Move(71, 2, 1);
    // The move of 71 arrived in the same frame as its press, so it waits for the second frame. The
    // ids 70 and 71 from the host become the small finger ids 0 and 1.
    EXPECT_EQ(NextFrames(queue, 3), "0B 1B|0S 1M|0S 1S");

    queue.CancelAll();
    // The finger has already been cancelled, so its late release must not produce another touch.
    queue.Release(70, 1, 1);
    EXPECT_EQ(NextFrames(queue, 2), "0C 1C|");
}

TEST(InputQueue, SumsTheMovesOfAFrame) {
    InputQueue queue;
    Input input;
    queue.Press(0, 10, 10);
    queue.Move(0, 12, 9);
    queue.Move(0, 15, 5);
    queue.FillNextFrame(input);
    EXPECT_EQ(input.touches.at(0).x, 10);
    queue.FillNextFrame(input);
    // The two moves become one: x goes 10, 12, 15, a change of 5, and y goes 10, 9, 5, a change of
    // -5. The press kept its own position in the frame before.
    EXPECT_THAT(input.touches.at(0), testing::FieldsAre(0, 15, 5, 5, -5, FrameClock::STEP, 1, TouchPhase::Moved));
}

TEST(FramePacer, RunsSixtyStepsASecondOnAnyDisplayAndDropsAStall) {
    for (const int hertz : {30, 50, 60, 75, 144}) {
        const FramePacer::Time start;
        const auto refresh = 1'000'000'000ns / hertz;
        FramePacer pacer(start);
        int steps = 0;
        // Simulates a display: each turn takes the steps that are due, then jumps to the next
        // refresh, or to the pacer's due time if that is later. Over ten seconds this must give
        // about 600 steps, so at 30 Hz a turn has to take two on average.
        for (auto now = start; now < start + 10s; now = std::max(now, pacer.due())) {
            steps += pacer.TakeSteps(now);
            now += refresh - (now - start) % refresh;
        }
        EXPECT_NEAR(steps, 600, 3) << hertz;
        // An hour's stall would owe some 216,000 steps. The pacer hands out MAX_STEPS at most, and
        // the single step on the next line shows that the rest is forgotten, not made up later.
        EXPECT_EQ(pacer.TakeSteps(start + 1h), FramePacer::MAX_STEPS);
        EXPECT_EQ(pacer.TakeSteps(pacer.due()), 1);
    }
}

TEST(Letterbox, CentresThePicture) {
    // The height limits the first picture: 1080 × 540 / 960 = 607.5 is cut to 607, and (1920 -
    // 607) / 2 to 656. In the second the width does, leaving (1000 - 480) / 2 = 260 above.
    EXPECT_THAT(Letterbox(540, 960, 1920, 1080), testing::FieldsAre(607, 1080, 656, 0));
    EXPECT_THAT(Letterbox(540, 960, 270, 1000), testing::FieldsAre(270, 480, 0, 260));
}

/// Starts an upload when it is paused, which takes three polls, and at the quit a request that takes three, such as the
/// word that the quit's save has landed.
struct UploadingApp final : App, BackgroundWork {
    void RunFrame() override { calls.push_back("frame"); }
    Scene scene() override { return {}; }
    void HandlePause() override { uploadPolls = 3; }
    void HandleResume() override { calls.push_back("resume"); }
    void HandleQuit() override {
        calls.push_back("quit");
        lastWordPolls = 3;
    }
    void OpenLink(const std::string&) override {}
    void Poll() override {
        // The counter is tested before it is lowered, so each message is added once, on the third
        // poll, and later polls do nothing. The upload is handled first, so "uploaded" precedes
        // "told" even if both end in the same poll.
        if (uploadPolls > 0 && --uploadPolls == 0)
            calls.push_back("uploaded");
        if (lastWordPolls > 0 && --lastWordPolls == 0)
            calls.push_back("told");
    }
    bool shouldDelayQuit() const override { return uploadPolls > 0 || lastWordPolls > 0; }

    std::vector<std::string> calls;
    int uploadPolls = 0;
    int lastWordPolls = 0;
};

TEST(Lifecycle, RunsNoFrameWhilePausedAndLetsAnUploadFinishBeforeQuitting) {
    Lifecycle lifecycle([] { return std::make_unique<UploadingApp>(); });
    lifecycle.Resume();
    lifecycle.RunFrame();
    lifecycle.Pause();
    lifecycle.RunFrame();
    lifecycle.Quit();
    // There is one "frame", as the call during the pause must not reach the app, and no "resume",
    // as the first Resume is the start. The last two entries appear only if Quit goes on polling
    // for as long as shouldDelayQuit is true.
    EXPECT_THAT(static_cast<UploadingApp&>(lifecycle.app()).calls, ElementsAre("frame", "quit", "uploaded", "told"));
}

TEST(Chore, WorksOffTheGameThreadAndIsBusyUntilItEnds) {
    const auto isBusy = [] { return std::ranges::any_of(BackgroundWork::all(), &BackgroundWork::isBusy); };
    std::promise<void> go;
    // The chore blocks until the promise is fulfilled, so the busy state can be checked without a
    // race. A shared future is used because it can be copied along with the lambda, unlike a plain
    // one.
    Chore<std::thread::id> chore([started = go.get_future().share()] {
        started.wait();
        return std::this_thread::get_id();
    });
    EXPECT_TRUE(isBusy());
    EXPECT_FALSE(chore.hasEnded());

    // Has to come before AwaitChores, which would otherwise wait for a chore that cannot end.
    go.set_value();
    for (BackgroundWork* work : BackgroundWork::all())
        work->AwaitChores();
    EXPECT_TRUE(chore.hasEnded());
    EXPECT_FALSE(isBusy());
    EXPECT_TRUE(chore.Take() != std::this_thread::get_id());
    EXPECT_FALSE(chore.hasEnded()) << "Taken";
}

// The keyring's and the reminders' thread.
TEST(Worker, RunsTasksByTimeThenInTheOrderOfPostingAndForgetsThoseCleared) {
    Worker worker;
    std::vector<std::string> ran;
    std::binary_semaphore hasBegun(0);
    std::binary_semaphore mayGoOn(0);
    // All are due, as times long gone.
    const Worker::Clock::time_point past = Worker::Clock::now() - 1h;
    // Posts a task that blocks the worker, and returns once that task is running. Whatever is
    // posted before mayGoOn is released therefore queues up together, so the order of running
    // depends on the worker's sorting and not on how fast the threads are.
    const auto hold = [&](Worker::Clock::time_point due) {
        worker.Post(
            [&] {
                hasBegun.release();
                mayGoOn.acquire();
            },
            due);
        hasBegun.acquire();
    };
    hold({});
    worker.Post([&] { ran.emplace_back("latest"); }, past + 2s);
    worker.Post([&] { ran.emplace_back("early"); }, past + 1s);
    worker.Post([&] { ran.emplace_back("early too"); }, past + 1s);
    // Without a due time a task sorts before those due at past + 1s, although it was posted last.
    worker.Post([&] { ran.emplace_back("first"); });
    mayGoOn.release();
    // Due after the four tasks, so the worker blocks again only when they have run. "cleared" is
    // then certain to be still waiting when Clear is called.
    hold(past + 3s);
    worker.Post([&] { ran.emplace_back("cleared"); });
    worker.Clear();
    std::promise<void> done;
    worker.Post([&] { done.set_value(); });
    mayGoOn.release();
    // The worker writes to ran, so it may be read here only after the last task has signalled.
    done.get_future().wait();
    EXPECT_THAT(ran, ElementsAre("first", "early", "early too", "latest"));
}

/// What a look finds, once its deletions have landed.
std::vector<std::string> TakeLandedLinks(FolderLock& lock, Files& files) {
    // The first look starts the deletions and the second, after the writes, collects the links
    // they release. One look alone could return nothing.
    std::vector<std::string> links = lock.TakeLinks();
    files.WaitForWrites();
    std::ranges::copy(lock.TakeLinks(), std::back_inserter(links));
    return links;
}

TEST(FolderLock, ASecondGameHandsOverItsLink) {
    const TemporaryFolder folder;
    Files files(folder.path());
    {
        FolderLock first(files);
        FolderLock second(files);
        EXPECT_TRUE(first.isHeld());
        EXPECT_FALSE(second.isHeld());
        ASSERT_TRUE(second.HandOver("groovavivar://register/1"));
        EXPECT_THAT(TakeLandedLinks(first, files), ElementsAre("groovavivar://register/1"));
        EXPECT_THAT(TakeLandedLinks(first, files), ElementsAre());
    }
    // The block above has ended and destroyed both locks, so the folder is free to be held again.
    EXPECT_TRUE(FolderLock(files).isHeld());
}

// The game's thread neither deletes a link nor syncs its folder, and a link is given only once its deletion has landed,
// so that no later look, nor a start after a kill, finds it again. One whose deletion fails stays for the next look.
TEST(FolderLock, ALinkIsGivenOnceItsDeletionHasLandedOffTheGameThread) {
    const TemporaryFolder folder;
    Files files(folder.path());
    FolderLock first(files);
    FolderLock second(files);
    const std::string link = "groovavivar://register/1";
    // The refused round comes first and leaves its link in the folder. The same link is then
    // handed over again, yet the second round must give it once and leave the folder empty.
    for (const bool isRefused : {true, false}) {
        SCOPED_TRACE(isRefused ? "refused" : "deleted");
        ASSERT_TRUE(second.HandOver(link));
        // Asked on the writer's thread, and read here once the writes have ended.
        std::vector<std::thread::id> deleters;
        // Set after HandOver, so that the steps of writing the link are not counted among those of
        // deleting it.
        files.shouldFail = [&](FileStep step, std::string_view) {
            if (step != FileStep::Remove && step != FileStep::SyncFolder)
                return false;
            deleters.push_back(std::this_thread::get_id());
            return isRefused && step == FileStep::Remove;
        };
        EXPECT_THAT(first.TakeLinks(), ElementsAre());
        EXPECT_TRUE(first.isTaking());
        files.WaitForWrites();
        EXPECT_EQ(first.TakeLinks(), isRefused ? std::vector<std::string>() : std::vector{link});
        EXPECT_FALSE(first.isTaking()) << "A refused deletion is not tried again in every frame";
        // The hook refers to deleters, which ends with this round, so it must be removed before
        // then.
        files.shouldFail = nullptr;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), isRefused ? 1 : 0);
        // Needed because Each also passes on an empty list, which would hide that no deletion took
        // place.
        EXPECT_FALSE(deleters.empty());
        EXPECT_THAT(deleters, testing::Each(testing::Ne(std::this_thread::get_id())));
    }
}

// While a link's deletion is on its way, as on a slow disk, a look in each frame goes past that link without waiting
// for the writer, and gives it once the deletion has landed.
TEST(FolderLock, ALookWaitsForNoDeletionOnItsWay) {
    // Declared before the files, so it outlives them and the hook that refers to it.
    HeldWriter disk;
    const TemporaryFolder folder;
    Files files(folder.path());
    FolderLock first(files);
    FolderLock second(files);
    files.shouldFail = [&](FileStep step, std::string_view) {
        if (step == FileStep::Remove)
            disk.Hold();
        return false;
    };
    ASSERT_TRUE(second.HandOver("groovavivar://register/1"));
    EXPECT_THAT(first.TakeLinks(), ElementsAre());
    ASSERT_TRUE(disk.AwaitHeld()) << "The deletion did not reach the disk";
    std::vector<std::string> found;
    for (int frame = 0; frame < 3; frame++)
        std::ranges::copy(first.TakeLinks(), std::back_inserter(found));
    // Read before the writer is let go, since the deletion may land at any moment after that.
    const bool isTaking = first.isTaking();
    EXPECT_FALSE(disk.LetGo()) << "A look waited for the deletion on its way";
    EXPECT_THAT(found, ElementsAre());
    EXPECT_TRUE(isTaking);
    files.WaitForWrites();
    files.shouldFail = nullptr;
    EXPECT_THAT(TakeLandedLinks(first, files), ElementsAre("groovavivar://register/1"));
}

// A link of mode 0 is no odd kind of file, and stays for the next look, as one that cannot be read now.
TEST(FolderLock, AnOddLinkIsSetAsideAndNeverOpenedAgain) {
    const TemporaryFolder folder;
    for (const Odd odd : ALL_ODD) {
        // Each kind of odd file starts with an empty folder; remove_all also clears folders along
        // with their contents.
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            std::filesystem::remove_all(entry.path());
        MakeOdd(folder.path() / "7.link", odd);
        // The links found, what is left in the folder, and what a second look opened.
        const std::string said = InChild([&] {
            BecomeAPlayer(folder.path());
            Files files(folder.path());
            FolderLock lock(files);
            // A good link beside the odd one shows that the odd one does not keep others from
            // being found. If it cannot be written, the text returned matches neither expected
            // result.
            if (!files.Write("8.link", "groovavivar://register/8", 64, FileAccess::OwnerOnly))
                return std::string("no link handed over");
            const std::vector<std::string> links = TakeLandedLinks(lock, files);
            std::vector<std::string> left;
            for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
                left.push_back(entry.path().filename());
            std::vector<std::string> opened;
            // Fails nothing and just notes the names. It is set after the first looks, so only
            // what the next look opens is listed.
            files.shouldFail = [&](FileStep step, std::string_view name) {
                if (step == FileStep::Open)
                    opened.emplace_back(name);
                return false;
            };
            (void)lock.TakeLinks();
            return fmt::format("{} | {} | {}", fmt::join(links, " "), fmt::join(left, " "), fmt::join(opened, " "));
        });
        // The forbidden link keeps its name and is opened again by the second look. The other
        // kinds are renamed to end in ".damaged" and are not opened any more, so the last part is
        // empty.
        EXPECT_EQ(said, odd == Odd::Forbidden ? "groovavivar://register/8 | 7.link | 7.link"
                                              : "groovavivar://register/8 | 7.link.damaged | ")
            << NameOf(odd);
    }
}

} // namespace
} // namespace platform
