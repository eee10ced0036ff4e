#include "platform/storage/RegularFile.h"

#include "platform/storage/Descriptor.h"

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
    return {.error = fmt::format("Could not {} {}: {}", verb, name, std::strerror(number)), .errorNumber = number};
}

RegularFileRead UnfitRead(std::string_view name, std::string_view why) {
    return {.error = fmt::format("Could not read {}: {}", name, why), .isUnfit = true};
}

long RunCall(const RegularFileReading& how, FileStep step, const std::function<long()>& call) {
    if (how.attempt)
        return how.attempt(step, call);
    long result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

} // namespace

bool RegularFileRead::IsMissing() const {
    return isUnopened && (errorNumber == ENOENT || errorNumber == ENOTDIR);
}

RegularFileRead ReadRegularFile(const std::filesystem::path& path, const RegularFileReading& how) {
    const std::string pathName = how.name.empty() ? path.string() : std::string();
    const std::string_view name = how.name.empty() ? std::string_view(pathName) : how.name;
    // A pipe then opens at once, with no writer, and a terminal does not become the program's.
    const Descriptor file(RunCall(how, FileStep::Open,
                                  [&] { return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY); }));
    if (!file) {
        RegularFileRead failure = FailedRead("open", name);
        failure.isUnopened = true;
        return failure;
    }
    struct stat status = {};
    if (::fstat(file.number(), &status) < 0)
        return FailedRead("read", name);
    // A device, a pipe or a folder could give bytes for ever, or none.
    if (!S_ISREG(status.st_mode))
        return UnfitRead(name, "it is no regular file");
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

} // namespace platform
