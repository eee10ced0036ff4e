/*
 * Replaces a ledger's entries with those parsed from its member of the record; only the `Ledger`
 * part is assigned, as `name` is const.
 */
#include "game/core/save/AccountData.h"

#include "game/core/save/SaveText.h"

void AccountData::InitWithJSON(const Json& record) {
    Ledger::operator=(Parse(GetString(record, name)));
}
