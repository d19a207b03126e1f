// Where pictures and clips go and how they get their names: the user's
// pictures folder, kalvoren-YYYYMMDD-HHMMSS.png (then -2, -3, ... in the
// same second), never over an existing file.  A file is written under a
// temporary name in the same folder and renamed once whole, so that a
// failed write leaves nothing behind.
#pragma once

#include <ctime>
#include <string>

// XDG_PICTURES_DIR when set, else ~/Pictures when it is a folder, else the
// current folder.
std::string picturesFolder();
// kalvoren-YYYYMMDD-HHMMSS.extension in local time; number 2 and above
// adds -number before the extension.
std::string pictureName(std::time_t when, int number, const char* extension);

struct PictureFile {
    std::string folder;
    std::string tempPath;   // "" when it could not be created
    int fd = -1;            // open for writing, until the writer closes it
};
// A new temporary file in folder; on failure fd is -1 and errno says why.
PictureFile createPictureFile(const std::string& folder);

struct KeptPicture {
    std::string path;   // the file's name in its folder, "" on failure
    int error = 0;      // errno of the failure, 0 when kept
};
// Gives the written (and closed) temporary file the first free name for
// `when`: reserved with O_EXCL, then the file renamed onto it.  On failure
// neither file is left.
KeptPicture keepPictureFile(const PictureFile& file, std::time_t when, const char* extension);
// Removes the temporary file of a write that failed; returns errorNumber.
int discardPictureFile(const PictureFile& file, int errorNumber);
