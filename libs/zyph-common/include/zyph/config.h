// Stacks of XML property files: lookups answer from the newest file that holds a name, writes go
// to the newest file, and a file that changed on disk can be re-read before it is consulted.
//
// A property file has a root element of any name; under it the first "properties" element holds
// "property" elements with the attributes "name" and "value".
//
// Failures: false (a lookup's miss also clears the value), logged at error level; no call
// throws. `configfile` and the virtual operations of Config, in their slot order, are the
// framework's published interface and keep their names and signatures.
#pragma once

#include <tinyxml.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "zyph/file_stamp.h"

namespace ZYPH {
class Config;
}  // namespace ZYPH

// One property file: its parsed document and a name index over its "property" elements.
// Not safe for concurrent use. No call throws: an allocation failure is logged and reported as
// the call reports a failure.
class configfile {
 public:
  // Remembers the path; nothing is read.
  explicit configfile(const std::string& path);
  configfile(const configfile&) = delete;
  configfile& operator=(const configfile&) = delete;

  // The path given at construction.
  const std::string& getFilePath() const { return m_path; }

  // Re-reads the file (within the limits of loadXmlFile in zyph/xml_file.h). True when it parsed
  // and has a "properties" element. A missing file answers no name and keeps nothing of the
  // earlier document but the name of its root element over an empty "properties" element, so that
  // a set and save make the file anew holding only what was set. Any other failure (a file caught
  // half written, say) of a file whose document is still what its last successful load read or
  // its last save wrote keeps that document, its properties and its recorded version, so that
  // the file is still seen as changed and read again at the next check; the failure is logged.
  // Any other failure leaves no "properties" element, so that set is refused.
  bool load();
  // Writes the whole document, replacing the file only once the new content is complete, and
  // records the new file's version. Refused, with nothing written, when the printed document
  // would not load again with exactly the properties the document holds now (the XML library
  // prints some loaded text in a form that reads back otherwise, or not at all). False, after
  // logging, when refused or when the write fails; the recorded version stays that of the last
  // load or save then, so that a file changed on disk is still seen as changed.
  bool save();

  // The "property" element of that name (the last one in the file), or null.
  TiXmlElement* find(const std::string& name);
  // The current value of the name; a property without a "value" attribute reads as empty.
  // False, with `value` cleared, when the file does not hold the name.
  bool get(const std::string& name, std::string& value);
  // Sets the value in the document, appending a new property when the name is new; does not
  // save. False, after logging, when the file has no "properties" element, or when memory ran
  // out (the document is then read again from the file).
  bool set(const std::string& name, const std::string& value);
  // Sets the map's entry of every property of the file; other entries stay.
  void getValues(std::map<std::string, std::string>& values);

  // The file's modification time in whole seconds; 0 when it does not exist or cannot be had.
  std::time_t getLastWriteTime();
  // True when the file on disk is not the version recorded at the last successful load or at the
  // last save: another file, another size or another modification time. A missing file, or one
  // whose status cannot be had (logged), counts as no file.
  bool isFileChanged();
  // As isFileChanged, with the file's status as `onDisk` found it (FileStamp::of this path).
  bool isFileChanged(const ZYPH::FileStamp& onDisk);

 private:
  friend class ZYPH::Config;

  // What one set changed in the document, so that it can be taken back.
  struct Change {
    TiXmlElement* element = nullptr;  // the property set; null when nothing changed
    bool added = false;               // the element was appended
    bool hadValue = false;            // it had a "value" attribute, holding `oldValue`
    std::string oldValue;
    bool wasAsLoaded = false;  // the document was as loaded before
  };
  // set, recording in `change` what it changed.
  bool change(const std::string& name, const std::string& value, Change& change);
  // Takes back the change that `change` recorded of the name, which must be the document's last
  // change; may throw std::bad_alloc, leaving the document changed.
  void undo(const std::string& name, const Change& change);

  // get and getValues, throwing std::bad_alloc when memory runs out.
  bool lookup(const std::string& name, std::string& value);
  void collect(std::map<std::string, std::string>& values);
  // load's work, which may throw std::bad_alloc.
  bool read();
  // read's work for a file whose document is as loaded: parses the file apart and takes it only
  // when it serves, with the status `onDisk` found before the read.
  bool readOver(const ZYPH::FileStamp& onDisk);
  // Replaces the document of a file that is gone by its root element over an empty "properties"
  // element; nothing when it had no "properties" element.
  void forgetContent();
  // Gives up the document and the index after an allocation failure: no "properties" element,
  // no recorded version, so that the next check finds the file changed.
  void reset() noexcept;

  std::string m_path;
  // The version read by the last successful load or written by the last save; none otherwise.
  ZYPH::FileStamp m_stamp;
  TiXmlDocument m_doc;
  TiXmlNode* m_properties;
  std::unordered_map<std::string, TiXmlElement*> m_elements;  // by name; the last of a name counts
  // The document is what the last successful load read or the last save wrote, unchanged since.
  bool m_asLoaded;
};

namespace ZYPH {

// A stack of property files, oldest (the base file) first. Not safe for concurrent use. No call
// throws: an allocation failure is logged and reported as the call reports a failure (a lookup
// as not found, getValues by an empty map). For a subclass: the three-argument get and set look
// the name up through the two-argument get's virtual slot, so an override of it (as
// ServiceConfig's for "$" names) is what they see.
class Config {
 public:
  // No files; automatic reload off.
  Config();
  Config(const Config&) = delete;
  Config& operator=(const Config&) = delete;

  // The value from the newest file that holds the name, re-reading changed files on the way
  // when automatic reload is on. False, with `value` cleared, when no file holds it.
  virtual bool get(const std::string& name, std::string& value);
  // The two-argument get (through its virtual slot); `baseValue` then receives the base file's
  // value, read without a reload check (empty when it has none). On a miss `baseValue` is left
  // as it was.
  virtual bool get(const std::string& name, std::string& value, std::string& baseValue);
  // Writes the value into the newest file and saves it, unless the value in force (looked up
  // through the two-argument get's virtual slot) is already equal. False when there is no file, the
  // file cannot be changed or saved, or the name or value is not text that the file can hold and
  // read back as it is (isXmlText in zyph/xml_file.h); nothing is written then, and the value is
  // never logged. After a failed save (configfile::save) the change is taken back and the newest
  // file read again, so that lookups answer what the file on disk holds (or, when it does not
  // load, what its last load read, as after any reload) and the same set, tried again, writes it.
  virtual bool set(const std::string& name, const std::string& value);
  // Clears the map and fills it with every property, newer files overriding older ones.
  virtual void getValues(std::map<std::string, std::string>& values);
  // Deletes the files, the newest first.
  virtual ~Config();

  // Loads the file and puts it on top of the stack. With `mustLoad` a file that does not load is
  // not added; without it, it is added anyway and watched. Returns the load's result.
  bool addFile(const std::string& path, bool mustLoad);
  // Writes a new file holding the root element `rootName` with an empty "properties" element,
  // replacing any file there, and adds it as with addFile(path, true).
  bool addNewFile(const std::string& path, const std::string& rootName);

  // Whether lookups re-read files that changed on disk; off after construction.
  bool isAutomaticReload() const { return m_automaticReload; }
  void setAutomaticReload(bool automaticReload) { m_automaticReload = automaticReload; }

  // The status of every file of the stack on disk, oldest first; empty when automatic reload is
  // off. Reads nothing but the files' paths, which never change once added, so it may run while
  // another thread uses this object in any other way than adding files.
  void examineFiles(std::vector<FileStamp>& onDisk) const;

  // One check of each file for a group of reads, handed to each read of the group as an
  // argument (below). Made from the statuses that examineFiles found for this stack. A read
  // given the pass takes each file's status from it instead of querying the file, and checks a
  // file for changes only the first time a read of the group reaches it; a changed file is still
  // reloaded before it answers. Reads without a pass query the files they reach. Used by one
  // thread, with the Config whose statuses it holds.
  class FreshnessPass {
   public:
    explicit FreshnessPass(std::vector<FileStamp> onDisk);

   private:
    friend class Config;
    std::vector<FileStamp> m_onDisk;
    std::vector<bool> m_checked;  // which files a read of the pass has checked
  };

  // The reads above within `pass`. These reach this class's own lookup, not the virtual slots:
  // a subclass that gives some names another meaning offers its own forms of them.
  bool get(const std::string& name, std::string& value, FreshnessPass& pass);
  bool get(const std::string& name, std::string& value, std::string& baseValue,
           FreshnessPass& pass);
  bool set(const std::string& name, const std::string& value, FreshnessPass& pass);

 private:
  // With automatic reload on, reloads the file at that index if it changed on disk (its status
  // taken from `pass` when that has it).
  void reloadIfChanged(std::size_t index, FreshnessPass* pass);
  // The two-argument get's lookup, within `pass` when it is not null.
  bool find(const std::string& name, std::string& value, FreshnessPass* pass);
  // The rest of the three-argument get once `name` was found: the base file's value.
  bool findInBase(const std::string& name, std::string& value, std::string& baseValue);
  // set's work; the value in force is looked up within `pass`, or through the virtual slot.
  bool store(const std::string& name, const std::string& value, FreshnessPass* pass);

  std::vector<std::unique_ptr<configfile>> m_files;
  bool m_automaticReload;
};

}  // namespace ZYPH
