#pragma once

#include "game/core/save/Ledger.h"
#include "game/core/save/ManageableData.h"

/// A ledger that is saved as one member of its record.
class AccountData : public Ledger {
public:
    explicit AccountData(std::string name) : name(std::move(name)) {}

    void InitWithJSON(const Json& record);

    const std::string name;
};
