#include "zyph/config.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "zyph/file_writer.h"
#include "zyph/log.h"
#include "zyph/xml_file.h"

namespace {

// Prints the document with the printer's layout (four blanks per level) and makes that the whole
// content of the file. On failure `description` receives the document's error, or the system's
// when the document has none.
bool writeDocument(const TiXmlDocument& doc, const std::string& path, std::string& description) {
  TiXmlPrinter printer;
  doc.Accept(&printer);
  if (ZYPH::replaceFileContent(path, printer.Str())) return true;
  const int error = errno;
  description = doc.Error() ? doc.ErrorDesc() : std::strerror(error);
  return false;
}

// Logs a status query that failed for another reason than there being no file.
void reportStatusError(const std::string& path, const ZYPH::FileStamp& stamp) {
  if (stamp.error == 0 || stamp.absent()) return;
  ZYPH_LOG_ERROR("error occurred while checking for last write time. file="
                 << path << ", reason=" << std::generic_category().message(stamp.error));
}

// Valid text without control characters may go into a log line as it is.
bool printable(const std::string& text) {
  for (const char c : text) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace

namespace ZYPH {

FileStamp FileStamp::of(const std::string& path) {
  FileStamp stamp;
  struct stat info;
  if (stat(path.c_str(), &info) != 0) {
    stamp.error = errno;
    return stamp;
  }
  stamp.error = 0;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.seconds = info.st_mtim.tv_sec;
  stamp.nanoseconds = info.st_mtim.tv_nsec;
  return stamp;
}

bool FileStamp::absent() const { return error == ENOENT || error == ENOTDIR; }

bool FileStamp::sameVersion(const FileStamp& other) const {
  if (error != 0 || other.error != 0) return error != 0 && other.error != 0;
  return device == other.device && inode == other.inode && size == other.size &&
         seconds == other.seconds && nanoseconds == other.nanoseconds;
}

}  // namespace ZYPH

configfile::configfile(const std::string& path) : m_path(path), m_properties(nullptr) {}

bool configfile::load() {
  m_elements.clear();
  m_stamp = ZYPH::FileStamp();

  // Only a path that names nothing is absent; one that cannot be examined (a loop of links, a
  // folder without search permission) is left to the parse, which reports it as an error. The
  // status is taken before the read, so that a change made while the file is read is seen later.
  const ZYPH::FileStamp onDisk = ZYPH::FileStamp::of(m_path);
  if (onDisk.absent()) {
    ZYPH_LOG_DEBUG("configuration file not found " << m_path);
    return false;
  }

  m_properties = nullptr;
  std::string description;
  if (!ZYPH::loadXmlFile(m_doc, m_path, description)) {
    ZYPH_LOG_ERROR("failed to load file " << m_path << " (" << description << ")");
    return false;
  }
  m_stamp = onDisk;

  TiXmlElement* root = m_doc.RootElement();
  if (root == nullptr) {
    ZYPH_LOG_ERROR("invalid file " << m_path << " (missing ZYPH-service element)");
    return false;
  }
  TiXmlElement* properties = root->FirstChildElement("properties");
  if (properties == nullptr) {
    ZYPH_LOG_ERROR("invalid file '" << m_path << "' (missing properties element)");
    return false;
  }
  m_properties = properties;

  for (TiXmlElement* property = properties->FirstChildElement("property"); property != nullptr;
       property = property->NextSiblingElement("property")) {
    const char* name = property->Attribute("name");
    if (name != nullptr) m_elements[name] = property;
  }
  return true;
}

bool configfile::save() {
  std::string description;
  const bool saved = writeDocument(m_doc, m_path, description);
  // Recorded whatever the outcome, so that the system's own write is no change.
  m_stamp = ZYPH::FileStamp::of(m_path);
  reportStatusError(m_path, m_stamp);
  if (!saved) {
    ZYPH_LOG_ERROR("failed to save file " << m_path << " (" << description << ")");
  }
  return saved;
}

TiXmlElement* configfile::find(const std::string& name) {
  const auto it = m_elements.find(name);
  return it == m_elements.end() ? nullptr : it->second;
}

bool configfile::get(const std::string& name, std::string& value) {
  const TiXmlElement* property = find(name);
  if (property == nullptr) {
    value.clear();
    return false;
  }
  const char* text = property->Attribute("value");
  value = text != nullptr ? text : "";
  return true;
}

bool configfile::set(const std::string& name, const std::string& value) {
  if (m_properties == nullptr) {
    ZYPH_LOG_ERROR("setting value is not supported, make sure to use an existing file");
    return false;
  }
  TiXmlElement* property = find(name);
  if (property == nullptr) {
    property = new TiXmlElement("property");
    property->SetAttribute("name", name);
    m_properties->LinkEndChild(property);
    m_elements[name] = property;
  }
  property->SetAttribute("value", value);
  return true;
}

void configfile::getValues(std::map<std::string, std::string>& values) {
  for (const auto& entry : m_elements) {
    const char* text = entry.second->Attribute("value");
    values[entry.first] = text != nullptr ? text : "";
  }
}

std::time_t configfile::getLastWriteTime() {
  const ZYPH::FileStamp stamp = ZYPH::FileStamp::of(m_path);
  reportStatusError(m_path, stamp);
  return stamp.error == 0 ? stamp.seconds : 0;
}

bool configfile::isFileChanged() { return isFileChanged(ZYPH::FileStamp::of(m_path)); }

bool configfile::isFileChanged(const ZYPH::FileStamp& onDisk) {
  reportStatusError(m_path, onDisk);
  return !m_stamp.sameVersion(onDisk);
}

namespace ZYPH {

Config::Config() : m_automaticReload(false), m_passStamps(nullptr) {}

Config::~Config() {
  while (!m_files.empty()) m_files.pop_back();
}

void Config::reloadIfChanged(std::size_t index) {
  if (!m_automaticReload) return;
  configfile& file = *m_files[index];
  bool changed;
  if (m_passStamps != nullptr && index < m_passStamps->size()) {
    if (m_passChecked[index]) return;
    m_passChecked[index] = true;
    changed = file.isFileChanged((*m_passStamps)[index]);
  } else {
    changed = file.isFileChanged();
  }
  if (!changed) return;
  ZYPH_LOG_INFO("Reloading new configuration. file=" << file.getFilePath());
  if (!file.load()) {
    ZYPH_LOG_ERROR("Unable to reload configuration file: " << file.getFilePath());
  }
}

bool Config::get(const std::string& name, std::string& value) {
  for (std::size_t index = m_files.size(); index-- > 0;) {
    reloadIfChanged(index);
    if (m_files[index]->get(name, value)) return true;
  }
  value.clear();
  return false;
}

bool Config::get(const std::string& name, std::string& value, std::string& baseValue) {
  if (!get(name, value)) return false;
  if (m_files.empty()) {
    baseValue.clear();
  } else {
    m_files.front()->get(name, baseValue);
  }
  return true;
}

bool Config::set(const std::string& name, const std::string& value) {
  // The value may be a secret: it never goes into the log.
  if (!isXmlText(name)) {
    ZYPH_LOG_ERROR("cannot set property, the name is not valid XML text");
    return false;
  }
  if (!isXmlText(value)) {
    ZYPH_LOG_ERROR("cannot set property, the value is not valid XML text. name="
                   << (printable(name) ? name : std::string("(not printable)")));
    return false;
  }
  std::string current;
  if (get(name, current) && current == value) return true;
  if (m_files.empty()) {
    ZYPH_LOG_ERROR("file list is empty");
    return false;
  }
  configfile& newest = *m_files.back();
  if (!newest.set(name, value)) return false;
  return newest.save();
}

void Config::getValues(std::map<std::string, std::string>& values) {
  values.clear();
  for (const auto& file : m_files) file->getValues(values);
}

void Config::examineFiles(std::vector<FileStamp>& onDisk) const {
  onDisk.clear();
  if (!m_automaticReload) return;
  onDisk.reserve(m_files.size());
  for (const auto& file : m_files) onDisk.push_back(FileStamp::of(file->getFilePath()));
}

Config::FreshnessPass::FreshnessPass(Config& config, const std::vector<FileStamp>& onDisk)
    : m_config(config) {
  m_config.m_passStamps = &onDisk;
  m_config.m_passChecked.assign(m_config.m_files.size(), false);
}

Config::FreshnessPass::~FreshnessPass() { m_config.m_passStamps = nullptr; }

bool Config::addFile(const std::string& path, bool mustLoad) {
  std::unique_ptr<configfile> file(new configfile(path));
  const bool loaded = file->load();
  if (mustLoad && !loaded) return false;
  m_files.push_back(std::move(file));
  return loaded;
}

bool Config::addNewFile(const std::string& path, const std::string& rootName) {
  TiXmlDocument doc;
  TiXmlElement* root = new TiXmlElement(rootName);
  doc.LinkEndChild(root);
  root->LinkEndChild(new TiXmlElement("properties"));

  std::string description;
  if (!writeDocument(doc, path, description)) {
    ZYPH_LOG_ERROR("failed to create new file " << path << " (" << description << ")");
    return false;
  }
  return addFile(path, true);
}

}  // namespace ZYPH
