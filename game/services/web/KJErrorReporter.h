#pragma once

#include <string>

class DataManager;

/// Tells the studio why a save could not be read. The report is sent once, and nobody waits for the answer.
namespace KJErrorReporter {

/// Does nothing without a host.
void SendCorruptSaveData(const std::string& host, const DataManager& save);

} // namespace KJErrorReporter
