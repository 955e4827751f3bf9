// Replacing the whole content of a host file so that a failure leaves the old content whole.
#pragma once

#include <string>

namespace ZYPH {

// Makes `content` the whole content of the file at `path`, creating it when absent (with the
// mode that the umask leaves of 0666). A symbolic link is followed to the file it names and stays
// a link; an existing file keeps its permission bits, set-ID bits included, and owner. The
// content goes to a temporary file in the same folder that is renamed over the old one; where no
// temporary file can be made there, the file is rewritten in place.
// Returns false, with errno set, when any write, the flush or the close failed, or the path is
// empty; a failure on the temporary file leaves the old file as it was.
bool replaceFileContent(const std::string& path, const std::string& content);

}  // namespace ZYPH
