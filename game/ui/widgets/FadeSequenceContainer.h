#pragma once

#include "framework/scene/FContainer.h"

/// Shows its nodes in turn, for ever, and cross-fades between them.
class FadeSequenceContainer final : public FContainer {
public:
    void AddFadingNode(FNode* node, float showDuration) { _infos.push_back({node, showDuration}); }
    /// Shows the first node. There must be one.
    void Start();

private:
    struct NodeInfo {
        Ref<FNode> node;
        float showDuration;
    };

    void HandleUpdate();

    std::vector<NodeInfo> _infos;
    std::size_t _currentIndex = 0;
    /// Negative during a cross-fade.
    float _timeUntilTransition = 0;
};
