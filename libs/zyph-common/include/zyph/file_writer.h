// Replacing the whole content of a host file so that a failure leaves the old content whole.
// Failures: false with errno set; nothing is logged.
#pragma once

#include <functional>
#include <string>

namespace ZYPH {

// Makes `content` the whole content of the file at `path`, creating it when absent (with the
// mode that the umask leaves of 0666). A symbolic link is followed to the file it names and stays
// a link; an existing file keeps its permission bits, set-ID bits included, and owner. The
// content goes to a temporary file in the same folder that is renamed over the old one, and the
// folder is synced after the rename. Only where the folder refuses new files by permission, or
// the new file could not take the old one's owner and mode, is the file rewritten in place.
// Returns false, with errno set, when the path is empty, the temporary file cannot be made
// (a full, out-of-inodes, over-quota or read-only file system: the old file stays byte for byte),
// a write, the flush, the close or the rename failed (the old file stays), or the folder could
// not be synced after the rename (the new content is in place but may not survive a power cut).
// Safe to call from several threads at once; for one file, the last completed rename wins.
bool replaceFileContent(const std::string& path, const std::string& content);

// Makes something new under a name that nothing has yet: calls `make` with `prefix` followed by
// the process id and a number until it succeeds (true, the name in `name`) or fails for another
// reason than the name being taken (false, with errno as `make` left it). `make` returns false
// with errno EEXIST for a name that is taken. Safe from several threads and processes at once.
bool makeUnderUniqueName(const std::string& prefix,
                         const std::function<bool(const std::string& name)>& make,
                         std::string& name);

// Flushes the entries of `folder` (renames, new and removed names) to the disk: true when done,
// or when its file system cannot sync a folder; false, with errno set, when the folder cannot be
// opened or the sync failed.
bool syncFolder(const std::string& folder);

}  // namespace ZYPH
