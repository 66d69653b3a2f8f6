// Volume labels: the first line of ".windows-label" in a drive's root, as Wine keeps
// it. DOS shows at most 11 characters, upper case.
#pragma once

#include <sys/stat.h>

#include <string>

// The label of a drive (1 = A) in OEM upper case, "" when there is none; `st` gets
// the label file's stat when given. False when there is no label.
bool ReadDriveLabel(int drive, std::string& oem_label, struct stat* st = nullptr);
// The label as a directory entry name: 8 characters, a dot, the rest ("MYDISKLA.BEL").
std::string LabelEntryName(const std::string& oem_label);
