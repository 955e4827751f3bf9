#include "zyph/config.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <new>
#include <system_error>

#include "xml_file_memory.h"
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
  // Taken at once, because the calls that follow may change errno before it is turned into text.
  const int error = errno;
  description = doc.Error() ? doc.ErrorDesc() : std::strerror(error);
  return false;
}

// Logs a status query that failed for another reason than there being no file.
void reportStatusError(const std::string& path, const ZYPH::FileStamp& stamp) {
  // A missing file is an ordinary state here, since a stacked file may be absent, so it is not
  // reported.
  if (stamp.error == 0 || stamp.absent()) return;
  ZYPH_LOG_ERROR("error occurred while checking for last write time. file="
                 << path << ", reason=" << std::generic_category().message(stamp.error));
}

// Valid text without control characters may go into a log line as it is.
bool printable(const std::string& text) {
  for (const char c : text) {
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative there,
    // compare below 0x20 and make valid text count as unprintable.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

using Index = std::unordered_map<std::string, TiXmlElement*>;
using Values = std::map<std::string, std::string>;

// The root's first "properties" element, or null.
TiXmlElement* propertiesOf(TiXmlDocument& doc) {
  TiXmlElement* root = doc.RootElement();
  return root == nullptr ? nullptr : root->FirstChildElement("properties");
}

// The same for the file at `path`, whose document it was parsed from; null after logging why.
TiXmlElement* propertiesOf(TiXmlDocument& doc, const std::string& path) {
  if (doc.RootElement() == nullptr) {
    ZYPH_LOG_ERROR("invalid file " << path << " (missing ZYPH-service element)");
    return nullptr;
  }
  TiXmlElement* properties = propertiesOf(doc);
  if (properties == nullptr) {
    ZYPH_LOG_ERROR("invalid file '" << path << "' (missing properties element)");
  }
  return properties;
}

// Indexes the "property" elements that have a "name": the last of a name counts.
void indexProperties(TiXmlElement* properties, Index& elements) {
  for (TiXmlElement* property = properties->FirstChildElement("property"); property != nullptr;
       property = property->NextSiblingElement("property")) {
    const char* name = property->Attribute("name");
    // Later elements overwrite earlier ones, so a name listed twice yields its last value. The
    // pointers belong to the document and become invalid when it is cleared or parsed again.
    if (name != nullptr) elements[name] = property;
  }
}

// A property's value; one without a "value" attribute reads as empty.
std::string valueOf(const TiXmlElement& property) {
  const char* text = property.Attribute("value");
  return text != nullptr ? text : "";
}

void collectValues(const Index& elements, Values& values) {
  // Overwrites names already in the map and keeps the others. Called for file after file, it
  // therefore lets later files override earlier ones.
  for (const auto& entry : elements) values[entry.first] = valueOf(*entry.second);
}

// True when `text`, as the whole content of a file, loads with a "properties" element holding
// exactly `expected`.
bool readsBackAs(const std::string& text, const Values& expected) {
  TiXmlDocument doc;
  std::string description;
  // Uses the same parser and limits as a load, so text that load would refuse for its size,
  // nesting or attribute count fails here too.
  if (!ZYPH::parseXmlText(doc, text, description)) return false;
  TiXmlElement* properties = propertiesOf(doc);
  if (properties == nullptr) return false;
  Index elements;
  indexProperties(properties, elements);
  Values values;
  collectValues(elements, values);
  return values == expected;
}

}  // namespace

configfile::configfile(const std::string& path)
    : m_path(path), m_properties(nullptr), m_asLoaded(false) {}

bool configfile::load() {
  try {
    return read();
  } catch (const std::bad_alloc&) {
    // The exception may have come halfway through, with the index or the document partly filled.
    // Both are emptied so that no lookup sees half a file.
    reset();
    ZYPH::logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to load file " << m_path << " (" << std::strerror(ENOMEM) << ")");
    });
    return false;
  }
}

bool configfile::read() {
  // Only a path that names nothing is absent; one that cannot be examined (a loop of links, a
  // folder without search permission) is left to the parse, which reports it as an error. The
  // status is taken before the read, so that a change made while the file is read is seen later.
  const ZYPH::FileStamp onDisk = ZYPH::FileStamp::of(m_path);
  if (onDisk.absent()) {
    m_elements.clear();
    m_stamp = ZYPH::FileStamp();
    m_asLoaded = false;
    ZYPH_LOG_DEBUG("configuration file not found " << m_path);
    forgetContent();
    return false;
  }
  if (m_asLoaded && m_properties != nullptr) return readOver(onDisk);

  m_elements.clear();
  m_stamp = ZYPH::FileStamp();
  m_properties = nullptr;
  std::string description;
  if (!ZYPH::loadXmlFile(m_doc, m_path, description)) {
    ZYPH_LOG_ERROR("failed to load file " << m_path << " (" << description << ")");
    return false;
  }
  m_stamp = onDisk;
  TiXmlElement* properties = propertiesOf(m_doc, m_path);
  if (properties == nullptr) return false;
  indexProperties(properties, m_elements);
  m_properties = properties;
  m_asLoaded = true;
  return true;
}

bool configfile::readOver(const ZYPH::FileStamp& onDisk) {
  TiXmlDocument fresh;
  std::string description;
  if (!ZYPH::loadXmlFile(fresh, m_path, description)) {
    ZYPH_LOG_ERROR("failed to load file " << m_path << " (" << description << ")");
    return false;
  }
  if (propertiesOf(fresh, m_path) == nullptr) return false;
  // Should the copy run out of memory, load gives up the document altogether.
  m_elements.clear();
  m_properties = nullptr;
  m_doc = fresh;
  TiXmlElement* properties = propertiesOf(m_doc);
  indexProperties(properties, m_elements);
  m_properties = properties;
  m_stamp = onDisk;
  return true;
}

void configfile::forgetContent() {
  // Without a "properties" element there was no usable document, hence no root name to carry over.
  // Such a file stays unable to take values.
  if (m_properties == nullptr) return;
  // The new root is built completely while the old document still exists, because its name is
  // copied from the old root. The unique_ptr frees it if a later allocation throws, and release()
  // hands it to the document at the end.
  std::unique_ptr<TiXmlElement> root(new TiXmlElement(m_doc.RootElement()->ValueStr()));
  TiXmlNode* properties = root->LinkEndChild(new TiXmlElement("properties"));
  m_properties = nullptr;
  m_doc.Clear();
  m_doc.LinkEndChild(root.release());
  m_properties = properties;
}

void configfile::reset() noexcept {
  m_asLoaded = false;
  m_elements.clear();
  m_properties = nullptr;
  m_doc.Clear();
  m_stamp = ZYPH::FileStamp();
}

bool configfile::save() {
  try {
    TiXmlPrinter printer;
    m_doc.Accept(&printer);
    const std::string text = printer.Str();
    if (m_properties != nullptr) {
      Values values;
      collectValues(m_elements, values);
      if (!readsBackAs(text, values)) {
        ZYPH_LOG_ERROR("failed to save file " << m_path
                                              << " (the saved file would not read back the same)");
        return false;
      }
    }
    if (!ZYPH::replaceFileContent(m_path, text)) {
      const int error = errno;
      ZYPH_LOG_ERROR("failed to save file " << m_path << " (" << std::strerror(error) << ")");
      return false;
    }
    // So that the system's own write is no change.
    m_stamp = ZYPH::FileStamp::of(m_path);
    m_asLoaded = true;
    reportStatusError(m_path, m_stamp);
    return true;
  } catch (const std::bad_alloc&) {
    ZYPH::logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to save file " << m_path << " (" << std::strerror(ENOMEM) << ")");
    });
    return false;
  }
}

TiXmlElement* configfile::find(const std::string& name) {
  // Searches the index only; whether the file on disk has changed is for the caller to check
  // beforehand.
  const auto it = m_elements.find(name);
  return it == m_elements.end() ? nullptr : it->second;
}

// Lets std::bad_alloc through, unlike get, so that Config can log it with the property name and
// move to its own failure result. A miss clears the value.
bool configfile::lookup(const std::string& name, std::string& value) {
  const TiXmlElement* property = find(name);
  if (property == nullptr) {
    value.clear();
    return false;
  }
  value = valueOf(*property);
  return true;
}

bool configfile::get(const std::string& name, std::string& value) {
  try {
    return lookup(name, value);
  } catch (const std::bad_alloc&) {
    value.clear();
    ZYPH::logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to read property (" << std::strerror(ENOMEM) << "). file=" << m_path);
    });
    return false;
  }
}

bool configfile::set(const std::string& name, const std::string& value) {
  Change ignored;
  return change(name, value, ignored);
}

bool configfile::change(const std::string& name, const std::string& value, Change& change) {
  change = Change();
  if (m_properties == nullptr) {
    ZYPH_LOG_ERROR("setting value is not supported, make sure to use an existing file");
    return false;
  }
  change.wasAsLoaded = m_asLoaded;
  // From here on the document may hold what no load read.
  m_asLoaded = false;
  try {
    TiXmlElement* property = find(name);
    if (property == nullptr) {
      std::unique_ptr<TiXmlElement> made(new TiXmlElement("property"));
      made->SetAttribute("name", name);
      made->SetAttribute("value", value);
      TiXmlElement*& slot = m_elements[name];
      slot = made.get();
      change.element = made.get();
      change.added = true;
      m_properties->LinkEndChild(made.release());
      return true;
    }
    const std::string* old = property->Attribute(std::string("value"));
    if (old != nullptr) {
      change.oldValue = *old;
      change.hadValue = true;
    }
    change.element = property;
    property->SetAttribute("value", value);
    return true;
  } catch (const std::bad_alloc&) {
    // The document may hold part of the change: it is read again.
    change = Change();
    ZYPH::logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to set property (" << std::strerror(ENOMEM) << "). file=" << m_path
                                                << ", name=" << name);
    });
    load();
    return false;
  }
}

void configfile::undo(const std::string& name, const Change& change) {
  if (change.element == nullptr) return;
  if (change.added) {
    m_elements.erase(name);
    m_properties->RemoveChild(change.element);
  } else if (change.hadValue) {
    change.element->SetAttribute("value", change.oldValue);
  } else {
    change.element->RemoveAttribute("value");
  }
  m_asLoaded = change.wasAsLoaded;
}

void configfile::collect(std::map<std::string, std::string>& values) {
  collectValues(m_elements, values);
}

void configfile::getValues(std::map<std::string, std::string>& values) {
  try {
    collect(values);
  } catch (const std::bad_alloc&) {
    ZYPH::logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to read property (" << std::strerror(ENOMEM) << "). file=" << m_path);
    });
  }
}

std::time_t configfile::getLastWriteTime() {
  const ZYPH::FileStamp stamp = ZYPH::FileStamp::of(m_path);
  reportStatusError(m_path, stamp);
  // Zero stands for every failed query, a missing file included; only the other failures are
  // logged.
  return stamp.error == 0 ? stamp.seconds : 0;
}

bool configfile::isFileChanged() { return isFileChanged(ZYPH::FileStamp::of(m_path)); }

bool configfile::isFileChanged(const ZYPH::FileStamp& onDisk) {
  reportStatusError(m_path, onDisk);
  // Compares with the stamp of the last load or save. The caller may have queried the status
  // earlier, which lets the disk access happen outside a lock.
  return !m_stamp.sameVersion(onDisk);
}

namespace ZYPH {

Config::Config() : m_automaticReload(false) {}

Config::~Config() {
  while (!m_files.empty()) m_files.pop_back();
}

void Config::reloadIfChanged(std::size_t index, FreshnessPass* pass) {
  if (!m_automaticReload) return;
  configfile& file = *m_files[index];
  bool changed;
  // A pass without a status for this index, for example because memory for the statuses ran out,
  // falls back to querying the file directly.
  if (pass != nullptr && index < pass->m_onDisk.size()) {
    if (pass->m_checked[index]) return;
    // Marked before the reload, so even a failed one is not repeated within the pass and all reads
    // of the group see the same content of this file.
    pass->m_checked[index] = true;
    changed = file.isFileChanged(pass->m_onDisk[index]);
  } else {
    changed = file.isFileChanged();
  }
  if (!changed) return;
  ZYPH_LOG_INFO("Reloading new configuration. file=" << file.getFilePath());
  // A failed reload leaves the file's index empty, so lookups pass through it to the older files
  // instead of returning outdated values.
  if (!file.load()) {
    ZYPH_LOG_ERROR("Unable to reload configuration file: " << file.getFilePath());
  }
}

bool Config::get(const std::string& name, std::string& value) { return find(name, value, nullptr); }

bool Config::get(const std::string& name, std::string& value, FreshnessPass& pass) {
  return find(name, value, &pass);
}

bool Config::find(const std::string& name, std::string& value, FreshnessPass* pass) {
  std::size_t index = m_files.size();
  try {
    while (index-- > 0) {
      reloadIfChanged(index, pass);
      if (m_files[index]->lookup(name, value)) return true;
    }
  } catch (const std::bad_alloc&) {
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to read property (" << std::strerror(ENOMEM)
                                                 << "). file=" << m_files[index]->getFilePath()
                                                 << ", name=" << name);
    });
  }
  value.clear();
  return false;
}

bool Config::get(const std::string& name, std::string& value, std::string& baseValue) {
  // Goes through the virtual two-argument get, so a derived class's rules for names apply here
  // too. When the name is not found, the base value is left untouched.
  return get(name, value) && findInBase(name, value, baseValue);
}

bool Config::get(const std::string& name, std::string& value, std::string& baseValue,
                 FreshnessPass& pass) {
  return find(name, value, &pass) && findInBase(name, value, baseValue);
}

bool Config::findInBase(const std::string& name, std::string& value, std::string& baseValue) {
  try {
    if (m_files.empty()) {
      baseValue.clear();
    } else {
      m_files.front()->lookup(name, baseValue);
    }
    return true;
  } catch (const std::bad_alloc&) {
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to read property (" << std::strerror(ENOMEM)
                                                 << "). file=" << m_files.front()->getFilePath()
                                                 << ", name=" << name);
    });
    value.clear();
    return false;
  }
}

bool Config::set(const std::string& name, const std::string& value) {
  return store(name, value, nullptr);
}

bool Config::set(const std::string& name, const std::string& value, FreshnessPass& pass) {
  return store(name, value, &pass);
}

bool Config::store(const std::string& name, const std::string& value, FreshnessPass* pass) {
  try {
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
    const bool found = pass != nullptr ? find(name, current, pass) : get(name, current);
    if (found && current == value) return true;
    if (m_files.empty()) {
      ZYPH_LOG_ERROR("file list is empty");
      return false;
    }
    configfile& newest = *m_files.back();
    configfile::Change change;
    if (!newest.change(name, value, change)) return false;
    if (newest.save()) return true;
    // The document holds a value that the file does not: the change is taken back, and the file
    // on disk read again as at a reload.
    newest.undo(name, change);
    newest.load();
    return false;
  } catch (const std::bad_alloc&) {
    if (m_files.empty()) return false;
    configfile& newest = *m_files.back();
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to set property (" << std::strerror(ENOMEM) << "). file="
                                                << newest.getFilePath() << ", name=" << name);
    });
    newest.load();
    return false;
  }
}

void Config::getValues(std::map<std::string, std::string>& values) {
  values.clear();
  std::size_t index = 0;
  try {
    for (; index < m_files.size(); ++index) m_files[index]->collect(values);
  } catch (const std::bad_alloc&) {
    values.clear();
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to read property (" << std::strerror(ENOMEM)
                                                 << "). file=" << m_files[index]->getFilePath());
    });
  }
}

void Config::examineFiles(std::vector<FileStamp>& onDisk) const {
  onDisk.clear();
  if (!m_automaticReload) return;
  try {
    onDisk.reserve(m_files.size());
  } catch (const std::bad_alloc&) {
    // Without statuses, lookups query the files themselves.
    return;
  }
  // Position i holds the status of file i, which is how reloadIfChanged pairs them. Only statuses
  // are queried; no content is read and no file object is changed.
  for (const auto& file : m_files) onDisk.push_back(FileStamp::of(file->getFilePath()));
}

Config::FreshnessPass::FreshnessPass(std::vector<FileStamp> onDisk) : m_onDisk(std::move(onDisk)) {
  try {
    // Must be as long as the status list, since reloadIfChanged tests an index against that list
    // alone before using it on both.
    m_checked.assign(m_onDisk.size(), false);
  } catch (const std::bad_alloc&) {
    // Without statuses, reads query the files they reach.
    m_onDisk.clear();
  }
}

bool Config::addFile(const std::string& path, bool mustLoad) {
  try {
    std::unique_ptr<configfile> file(new configfile(path));
    const bool loaded = file->load();
    // An optional file that did not load is stacked all the same, so it is picked up once it
    // appears or changes. The result is then false although the file was added.
    if (mustLoad && !loaded) return false;
    // The position in the list is the precedence: each file added overrides those before it and
    // becomes the one that set writes to.
    m_files.push_back(std::move(file));
    return loaded;
  } catch (const std::bad_alloc&) {
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to load file " << path << " (" << std::strerror(ENOMEM) << ")");
    });
    return false;
  }
}

bool Config::addNewFile(const std::string& path, const std::string& rootName) {
  try {
    TiXmlDocument doc;
    TiXmlElement* root = new TiXmlElement(rootName);
    doc.LinkEndChild(root);
    // The empty element is required, since a load refuses a document without "properties" and set
    // has nowhere else to put a value.
    root->LinkEndChild(new TiXmlElement("properties"));

    std::string description;
    if (!writeDocument(doc, path, description)) {
      ZYPH_LOG_ERROR("failed to create new file " << path << " (" << description << ")");
      return false;
    }
  } catch (const std::bad_alloc&) {
    logOutOfMemory([&] {
      ZYPH_LOG_ERROR("failed to create new file " << path << " (" << std::strerror(ENOMEM) << ")");
    });
    return false;
  }
  // Loads the file just written, so the stacked object gets its index and stamp from the disk like
  // the others. addFile handles exhausted memory itself and can stay outside the try.
  return addFile(path, true);
}

}  // namespace ZYPH
