#include "platform/storage/RegularFile.h"

#include "platform/storage/Descriptor.h"
#include "platform/storage/FileCalls.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace platform {
namespace {

RegularFileRead FailedRead(std::string_view verb, std::string_view name) {
    const int number = errno;
    return {.error = fmt::format("Could not {} {}: {}", verb, name, std::strerror(number)),
            .errorNumber = number,
            .isPassing = IsPassingError(number)};
}

RegularFileRead UnfitRead(std::string_view name, std::string_view why) {
    return {.error = fmt::format("Could not read {}: {}", name, why), .isUnfit = true};
}

long RunCall(const RegularFileReading& how, FileStep step, const std::function<long()>& call) {
    return how.attempt ? how.attempt(step, call) : FileCalls().Attempt(step, {}, call);
}

RegularFileRead ReadOnce(const std::filesystem::path& path, const RegularFileReading& how, std::string_view name) {
    // Its kind first, without opening it: opening a device may act on it, as a tape or a modem does.
    struct stat named = {};
    if (RunCall(how, FileStep::Look, [&] { return ::stat(path.c_str(), &named); }) < 0) {
        RegularFileRead failure = FailedRead("open", name);
        failure.isUnopened = true;
        return failure;
    }
    // A device, a pipe or a folder could give bytes for ever, or none.
    if (!S_ISREG(named.st_mode))
        return UnfitRead(name, "it is no regular file");
    // A pipe put in its place meanwhile then opens at once, with no writer, and a terminal does not become the
    // program's.
    const Descriptor file(RunCall(how, FileStep::Open,
                                  [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); }));
    if (!file) {
        RegularFileRead failure = FailedRead("open", name);
        failure.isUnopened = true;
        return failure;
    }
    struct stat status = {};
    if (RunCall(how, FileStep::LookOpened, [&] { return ::fstat(file.number(), &status); }) < 0)
        return FailedRead("read", name);
    if (!S_ISREG(status.st_mode))
        return UnfitRead(name, "it is no regular file");
    // Another file took its place between the look and the opening: the read looks again.
    if (status.st_dev != named.st_dev || status.st_ino != named.st_ino)
        return {.error = fmt::format("Could not read {}: it changed while it was opened", name), .isPassing = true};
    const auto size = static_cast<std::size_t>(status.st_size);
    if (size > how.maxBytes && !how.isEndWanted)
        return UnfitRead(name, fmt::format("it is longer than {} bytes", how.maxBytes));

    // The file may grow meanwhile, so the read ends one byte past the bound.
    const std::size_t wanted = how.isEndWanted ? how.maxBytes : how.maxBytes + 1;
    const off_t start = size > how.maxBytes ? static_cast<off_t>(size - how.maxBytes) : 0;
    RegularFileRead result;
    result.bytes.resize(std::min(size + 1, wanted));
    std::size_t got = 0;
    while (got < wanted) {
        if (got == result.bytes.size())
            result.bytes.resize(std::min(wanted, 2 * got));
        const long count = RunCall(how, FileStep::Read, [&] {
            return ::pread(file.number(), result.bytes.data() + got, result.bytes.size() - got,
                           start + static_cast<off_t>(got));
        });
        if (count < 0)
            return FailedRead("read", name);
        if (count == 0)
            break;
        got += static_cast<std::size_t>(count);
    }
    if (got > how.maxBytes)
        return UnfitRead(name, fmt::format("it is longer than {} bytes", how.maxBytes));
    result.bytes.resize(got);
    return result;
}

} // namespace

bool RegularFileRead::IsMissing() const {
    return isUnopened && (errorNumber == ENOENT || errorNumber == ENOTDIR);
}

RegularFileRead ReadRegularFile(const std::filesystem::path& path, const RegularFileReading& how) {
    const std::string pathName = how.name.empty() ? path.string() : std::string();
    const std::string_view name = how.name.empty() ? std::string_view(pathName) : how.name;
    RegularFileRead read;
    TryWhilePassing(
        [&] {
            read = ReadOnce(path, how, name);
            return read.isPassing;
        },
        how.firstPassingPause);
    return read;
}

} // namespace platform
