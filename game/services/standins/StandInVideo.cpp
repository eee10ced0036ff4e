/*
 * Answers a request for a video ad according to a setting, which is read afresh at each call. When
 * the setting is to ask, a popup plays a short dance with a progress bar: letting it run out
 * finishes the video, and the button skips it. With the other settings no popup appears and the
 * answer comes after a short delay. Either way the caller hears back through the same reply.
 */
#include "game/services/standins/StandInVideo.h"

#include "framework/core/Vexlo.h"
#include "framework/qv/QVMath.h"
#include "framework/sprites/FSprite.h"
#include "game/services/standins/StandInPopup.h"
#include "game/services/standins/StandIns.h"
#include "game/ui/popups/PopupManager.h"
#include "game/ui/widgets/Placing.h"
#include "platform/FrameClock.h"
#include "platform/storage/Settings.h"

namespace {

using VideoMode = platform::SettingValues::Ads;

constexpr float UNSEEN_VIDEO_LENGTH = 0.3f;

VideoMode ChosenVideoMode() {
    return platform::Settings::Get().standIns.ads;
}

class VideoPopup final : public StandInPopup {
public:
    // The two outcomes part here: `onFinish` is kept until the time has run out, while `onSkip`
    // goes to the button.
    VideoPopup(OneShot<> onFinish, OneShot<> onSkip)
        : StandInPopup("Video", "No real ad is shown.", 166), _onFinish(std::move(onFinish)) {
        Place<FSprite>(contentContainer, {0, top() - 40}, "UI/Misc/StandInStage");
        for (std::size_t i = 0; i < _dancers.size(); i++)
            _dancers[i] = contentContainer->AddNew<FSprite>(TROUPE[i]);
        // Both bars share one place and size; the brown one stays full width as the track beneath
        // the coloured one.
        AddBar(KJColors::POPUP_BROWN);
        _progress = AddBar(KJColors::COIN);
        AddAnswer("Skip", SimpleButtonColor::Orange, 0, std::move(onSkip));
        // Run once by hand, so that the dancers and the bar are in place before the first update.
        HandleUpdate();
        ListenForUpdate({this, &VideoPopup::HandleUpdate});
    }

    /// A stray tap beside the video must not cost the reward. The back key skips.
    void HandleBlockerTap() override {
        if (hasTappedBack)
            StandInPopup::HandleBlockerTap();
    }

private:
    static constexpr float LENGTH = 4;
    static constexpr float HOPS_PER_SECOND = 2.5f;
    static constexpr float BAR_WIDTH = 126;
    static constexpr std::array TROUPE{"Region/Farm/animals_big/sheep", "Region/Polar/animals_big/penguin",
                                       "Region/Farm/animals_big/pig"};

    FSprite* AddBar(Color color) {
        auto* bar = Place<FSprite>(contentContainer, {-BAR_WIDTH / 2, top() - 85.5f}, "Box");
        // Anchored at its left edge, so a change of width moves only the right end.
        bar->SetAnchorX(0);
        bar->SetSize(BAR_WIDTH, 3);
        bar->SetColor(color);
        return bar;
    }

    void HandleUpdate() {
        // Capped at LENGTH so that the bar cannot outgrow its track: 2 of 4 seconds give a width
        // of 63.
        _time = std::min(LENGTH, _time + platform::FrameClock::Get().deltaTime());
        _progress->SetWidth(BAR_WIDTH * _time / LENGTH);
        for (std::size_t i = 0; i < _dancers.size(); i++)
            Dance(*_dancers[i], static_cast<float>(i));
        if (_time >= LENGTH)
            Finish(_onFinish);
    }

    /// Each hops a little after its neighbour, and turns round on every second landing.
    void Dance(FSprite& dancer, float place) const {
        // The whole part counts landings and the fraction is the point within a hop. After 1
        // second, place 1 has 2.5 + 0.25 = 2.75 hops: it is about 0.7 of the way up and, as 2 / 2
        // % 2 is 1, faces the other way.
        const float hops = _time * HOPS_PER_SECOND + place * 0.25f;
        const float lift = std::abs(std::sin(hops * QVMath::PI));
        dancer.SetAnchorY(0);
        dancer.SetPosition((place - 1) * 36, std::round(top() - 71 + 9 * lift));
        dancer.SetScaleX(static_cast<int>(hops) / 2 % 2 == 0 ? 1 : -1);
    }

    OneShot<> _onFinish;
    std::array<Ref<FSprite>, TROUPE.size()> _dancers;
    Ref<FSprite> _progress;
    float _time = 0;
};

} // namespace

bool StandInVideo::IsReady(std::string_view) const {
    return ChosenVideoMode() != VideoMode::Off;
}

void StandInVideo::Show(std::string_view, Reply reply) {
    // Both callbacks hold the reply, since either may be the one to give the answer.
    const OneShot<> finish{this, [reply] { reply(Result::Finished); }};
    const OneShot<> skip{this, [reply] { reply(Result::Skipped); }};
    if (ChosenVideoMode() == VideoMode::Ask)
        StandIns::layer->Show<VideoPopup>(finish, skip);
    else
        Vexlo::instance->StartDelayedCallback(ChosenVideoMode() == VideoMode::Finish ? finish : skip,
                                              UNSEEN_VIDEO_LENGTH);
}
