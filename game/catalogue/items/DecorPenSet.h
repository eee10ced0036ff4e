#pragma once

#include <array>
#include <string>
#include <string_view>

class DecorData;

/// The decorations of one pen: back left, back right, front left, front right. An empty slot is null.
class DecorPenSet {
public:
    static constexpr int SLOT_COUNT = 4;

    const std::array<const DecorData*, SLOT_COUNT>& decorItems() const { return _decorItems; }

    /// An index that is no slot changes nothing, and reads as empty.
    void SetDecorForIndex(const DecorData* decor, int index);
    const DecorData* GetDecorAtIndex(int index) const;
    int GetNumDecorItems() const;
    /// Null only when every slot is empty.
    const DecorData* GetRandomItem() const;

    /// Replaces the slots with a text such as "S;;;p". An unknown code leaves its slot empty.
    void ParseString(std::string_view decorPenString);
    std::string GetString() const;

private:
    std::array<const DecorData*, SLOT_COUNT> _decorItems{};
};
