/*
 * Takes a snapshot of what the game shows, without drawing a frame. OfScreen sends one Survey
 * through the visible stages; it carries a matrix down each tree and sorts touchable containers,
 * sprites and labels into three lists. They keep the order of the walk, with later entries in
 * front, which is why the lookups search from the end.
 */
#include "tools/drive/View.h"

#include "framework/buttons/FButton.h"
#include "framework/buttons/FSliceButton.h"
#include "framework/core/Vexlo.h"
#include "framework/scene/FStage.h"
#include "framework/sprites/FSprite.h"
#include "framework/text/FLabel.h"

#include <algorithm>
#include <cmath>

namespace drive {
namespace {

/// How far a shadow may lie from its text, in the label's own points.
constexpr float SHADOW_REACH = 2;

// Among equal names the last in the list wins. The pointer leads into the list, so it holds only
// while the view lives and its list is unchanged.
const Seen* FindFrontmost(const std::vector<Seen>& list, std::string_view name) {
    const auto found = std::ranges::find(list.rbegin(), list.rend(), name, &Seen::name);
    return found == list.rend() ? nullptr : &*found;
}

/// Walks the tree with its own matrices, so that looking changes nothing and sees changes made since the last frame.
class Survey {
public:
    void VisitChildren(const FContainer& container, const FMatrix& toScreen) {
        for (FNode* child : container.children())
            Visit(*child, toScreen);
    }

    View view;

private:
    void Visit(FNode& node, const FMatrix& parentToScreen) {
        // Leaving here skips the whole subtree, so children of a hidden or fully transparent
        // container are never listed.
        if (!node.isVisible() || node.alpha() <= 0 || node.scaleX() == 0 || node.scaleY() == 0)
            return;
        const FMatrix toScreen = node.matrix().Then(parentToScreen);
        if (const auto* container = dynamic_cast<FContainer*>(&node)) {
            // A button goes in before its children are visited, so a button nested in it comes
            // later and counts as in front.
            if (const auto area = TouchArea(node))
                Add(view.buttons, "", *area, toScreen);
            VisitChildren(*container, toScreen);
        } else if (const auto* sprite = dynamic_cast<FSprite*>(&node)) {
            if (sprite->color().a > 0)
                Add(view.sprites, sprite->element()->name, sprite->textureRect(), toScreen);
        } else if (auto* label = dynamic_cast<FLabel*>(&node)) {
            VisitLabel(*label, toScreen);
        }
    }

    void VisitLabel(FLabel& label, const FMatrix& toScreen) {
        // Add comes last in the condition, so a label off the screen is neither listed nor
        // remembered as the last one.
        if (label.text().empty() || label.color().a <= 0 || !Add(view.labels, label.text(), label.textRect(), toScreen))
            return;
        // _lastLabel is the entry just before the one now added, so the shadow sits second from
        // the end.
        if (_lastLabel && IsShadowOf(*_lastLabel, label))
            view.labels.erase(view.labels.end() - 2);
        _lastLabel = &label;
    }

    // Positions compare only within one container. An offset of (2, -1) makes a shadow, one of (3,
    // 0) a text of its own.
    static bool IsShadowOf(const FLabel& behind, const FLabel& label) {
        return behind.container() == label.container() && behind.text() == label.text() &&
               std::abs(behind.x() - label.x()) <= SHADOW_REACH && std::abs(behind.y() - label.y()) <= SHADOW_REACH;
    }

    static std::optional<Rect> TouchArea(const FNode& node) {
        if (const auto* button = dynamic_cast<const FButton*>(&node))
            return button->MeasureHitRect();
        if (const auto* button = dynamic_cast<const FSliceButton*>(&node))
            return button->sprite()->GetTextureRectRelativeToContainer();
        return std::nullopt;
    }

    /// Adds the box around a node's rectangle, unless it is off the screen.
    static bool Add(std::vector<Seen>& list, const std::string& name, const Rect& local, const FMatrix& m) {
        // The upright box around a turned rectangle: 100 by 20 after a quarter turn (a = d = 0, b
        // and c of size 1) becomes 20 wide and 100 high.
        const Vector2 center = m.GetNewTransformedVector(local.center());
        const float w = std::abs(m.a * local.width) + std::abs(m.c * local.height);
        const float h = std::abs(m.b * local.width) + std::abs(m.d * local.height);
        // The origin is the middle of the screen. With a half width of 270, a box 40 wide counts
        // while its centre is less than 290 away, so one that just touches the edge is out.
        const bool isOnScreen = std::abs(center.x) < Vexlo::screen->halfWidth + w / 2 &&
                                std::abs(center.y) < Vexlo::screen->halfHeight + h / 2;
        if (isOnScreen)
            list.push_back({name, center.x, center.y, w, h});
        return isOnScreen;
    }

    const FLabel* _lastLabel = nullptr;
};

} // namespace

View View::OfScreen() {
    Survey survey;
    for (int index = 0; index < Vexlo::GetStageCount(); index++) {
        const FStage& stage = *Vexlo::GetStageAt(index);
        if (stage.isVisible() && stage.alpha() > 0)
            survey.VisitChildren(stage, stage.screenMatrix());
    }
    // A member of a local is not moved by a plain return, so without std::move the lists would be
    // copied.
    return std::move(survey.view);
}

const Seen* View::FindLabel(std::string_view text) const {
    return FindFrontmost(labels, text);
}

const Seen* View::FindSprite(std::string_view name) const {
    return FindFrontmost(sprites, name);
}

std::vector<std::string> View::texts() const {
    std::vector<std::string> result;
    for (const Seen& label : labels)
        result.push_back(label.name);
    return result;
}

} // namespace drive
