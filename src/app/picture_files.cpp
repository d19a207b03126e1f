/*
 * Takes a picture from a hidden temporary file to its dated name, or removes it. createPictureFile
 * hands the caller an open descriptor; once the caller has written and closed it, keepPictureFile
 * names the file, and discardPictureFile cleans up after a failure. Errors travel as errno values,
 * and no state is held between calls.
 */
#include "app/picture_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Names tried in one second before giving up: far more than anyone takes.
constexpr int kMaxNumberPerSecond = 1000;

bool isFolder(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

std::string picturesFolder() {
    const char* pictures = std::getenv("XDG_PICTURES_DIR");
    // Taken as it is, with no test that the folder exists; a bad one shows when mkstemp fails
    // there.
    if (pictures != nullptr && *pictures != '\0') return pictures;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0' && isFolder(std::string(home) + "/Pictures"))
        return std::string(home) + "/Pictures";
    return ".";
}

std::string pictureName(std::time_t when, int number, const char* extension) {
    std::tm local{};
    localtime_r(&when, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    char name[64];
    if (number >= 2) std::snprintf(name, sizeof name, "kalvoren-%s-%d.%s", stamp, number, extension);
    else std::snprintf(name, sizeof name, "kalvoren-%s.%s", stamp, extension);
    return name;
}

PictureFile createPictureFile(const std::string& folder) {
    PictureFile file;
    file.folder = folder;
    std::string pattern = folder + "/.kalvoren-XXXXXX";
    // mkstemp replaces the X's in place, so it needs a writable, null-terminated copy.
    std::vector<char> path(pattern.begin(), pattern.end());
    path.push_back('\0');
    file.fd = mkstemp(path.data());
    if (file.fd < 0) return file;
    file.tempPath = path.data();
    // mkstemp makes the file the owner's alone; a picture is for sharing.
    fchmod(file.fd, 0644);
    return file;
}

KeptPicture keepPictureFile(const PictureFile& file, std::time_t when, const char* extension) {
    for (int number = 1; number <= kMaxNumberPerSecond; ++number) {
        const std::string path = file.folder + "/" + pictureName(when, number, extension);
        const int reserved = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        // Only a taken name leads to the next number: after "-2" comes "-3"; another error ends
        // the search at once.
        if (reserved < 0 && errno == EEXIST) continue;
        if (reserved < 0) return KeptPicture{"", discardPictureFile(file, errno)};
        close(reserved);
        if (std::rename(file.tempPath.c_str(), path.c_str()) != 0) {
            // Saved first, because unlink may change errno.
            const int error = errno;
            unlink(path.c_str());
            return KeptPicture{"", discardPictureFile(file, error)};
        }
        return KeptPicture{path, 0};
    }
    return KeptPicture{"", discardPictureFile(file, EEXIST)};
}

// The number arrives by value, so a caller can pass errno itself and unlink cannot alter it.
int discardPictureFile(const PictureFile& file, int errorNumber) {
    if (!file.tempPath.empty()) unlink(file.tempPath.c_str());
    return errorNumber;
}
