#pragma once

#include "framework/scene/FContainer.h"

#include <string_view>

class HoppingEntity;

/// Workers speak in an animal's bubble, without a sound.
enum class MooBubbleType { Animal, Visitor, Tip };

/// A line that pops up beside its speaker, follows their hops, and pops away after a few seconds.
class MooBubble final : public FContainer {
public:
    /// Makes a bubble in the park's bubble layer. Without a park or a message there is none.
    static MooBubble* Show(HoppingEntity* speaker, bool isOnRight, std::string_view message, MooBubbleType type);

    MooBubble(HoppingEntity* speaker, bool isOnRight, std::string_view message, MooBubbleType type);

private:
    void BuildPicture(std::string_view message, MooBubbleType type);
    /// A speaker in view has the whole bubble in view, wherever they walk: it goes to the roomier side when it must,
    /// and slides in when neither side has room enough.
    void KeepInView();
    void ShowOnSide(bool isOnRight);
    void PlayVoice(MooBubbleType type) const;
    void HandleAfterUpdate();
    void FollowSpeaker();

    Ref<HoppingEntity> _speaker;
    Ref<FContainer> _inner;
    Ref<FNode> _background;
    Ref<FNode> _label;
    float _width = 0;
    bool _isOnRight = false;
    /// It is a sleeper's mumbling, which ends when they wake.
    bool _isSleepTalk;
    float _timeUntilRemove;
};
