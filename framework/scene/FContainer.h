#pragma once

#include "framework/scene/FNode.h"

#include <span>

/// A node that owns children and draws them in order, the last one in front.
class FContainer : public FNode {
public:
    ~FContainer() override;

    /// Puts a node in front of its siblings, taking it from any other container.
    void AddChild(FNode* node) { AddChildAtIndex(node, GetChildCount()); }
    void AddChildAtBack(FNode* node) { AddChildAtIndex(node, 0); }
    void AddChildAtIndex(FNode* node, int index);

    /// Makes a node and puts it in front of its siblings: `auto* icon = AddNew<FSprite>("UI/Icon");`
    template <typename Node, typename... Args>
    Node* AddNew(Args&&... args) {
        Node* node = Make<Node>(std::forward<Args>(args)...);
        AddChild(node);
        return node;
    }

    /// Does nothing unless the node is a child of this container.
    void RemoveChild(FNode* node);
    void RemoveAllChildren();

    /// -1 for a node that is no child.
    int GetChildIndex(const FNode* node) const;
    int GetChildCount() const { return static_cast<int>(_childNodes.size()); }
    FNode* GetChildAt(int index) const { return _childNodes.at(index); }
    std::span<const Ref<FNode>> children() const { return _childNodes; }

    /// Whether the children are sorted by `sortZ` after every update.
    bool shouldSortByZ() const { return _shouldSortByZ; }
    void SetShouldSortByZ(bool shouldSortByZ);

    void Redraw(bool shouldForceDirty, bool shouldUpdateDepth) override;

protected:
    void HandleAddedToStage() override;
    void HandleRemovedFromStage() override;

    void RedrawChildren(bool shouldForceDirty, bool shouldUpdateDepth);
    /// A stable sort that is cheap on a nearly sorted list.
    void SortChildren(bool (*isBehind)(const FNode* a, const FNode* b));

private:
    void PutOnStage(FNode* child);
    static void TakeOffStage(FNode* child);
    void SortByZ();

    std::vector<Ref<FNode>> _childNodes;
    bool _shouldSortByZ = false;
};
