// The adapter over the test module: provider life cycle, enumeration, gets answered by key
// matching, methods found by name, and provider statuses as CIM codes.
#include <dlfcn.h>
#include <strings.h>

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cimple/cimple.h"
#include "cimple/features.h"
#include "cmpi/cmpi.h"

// Declared by hand because one test calls the adapter's entry point directly, with arguments that
// the module's factories would not pass.
extern "C" int cimple_cmpi_adapter(void* kind, void* state, void* registration, void* broker,
                                   void* context, void* provider_name, void* interface_kind,
                                   void* mi);

namespace {

using cimple::Instance;

// A module's factory, typed as the object manager sees it: it hands out an MI.
template <class MI>
class FactoryOf {
 public:
  // Takes the void* that dlsym() returns. A symbol that was not found gives a null factory, which
  // operator bool reports, and the default argument lets the fixture hold one before SetUp() runs.
  FactoryOf(void* f = nullptr) : m_f(reinterpret_cast<void* (*)(void*, void*, void*)>(f)) {}
  explicit operator bool() const { return m_f != nullptr; }
  MI* operator()(void* broker, void* context, void* status) const {
    return static_cast<MI*>(m_f(broker, context, status));
  }

 private:
  void* (*m_f)(void*, void*, void*);
};
typedef FactoryOf<CMPIInstanceMI> InstanceFactory;
typedef FactoryOf<CMPIMethodMI> MethodFactory;
typedef cimple::Registration* (*ModuleEntry)();
typedef void (*Lifecycle)(int counts[4]);

const cimple::Meta_Feature* feature(const Instance* instance, const char* name) {
  // Looks in the class's features or, for a method record, in the method's parameters. The name
  // must match in case, unlike the method names that the adapter accepts.
  cimple::Feature_List features = cimple::features_of(instance);
  for (std::size_t i = 0; i < features.count; ++i)
    if (std::strcmp(features.items[i]->name, name) == 0) return features.items[i];
  return nullptr;
}

// The member `name` of an instance, as the Property<T> that the test knows it to be.
template <class T>
cimple::Property<T>& property(Instance* instance, const char* name) {
  // The check covers only that the feature is a property; the caller must name the right T, since
  // the cast below relies on it.
  const cimple::Meta_Feature* f = feature(instance, name);
  EXPECT_TRUE(f && cimple::is_property(f)) << name;
  return *static_cast<cimple::Property<T>*>(cimple::member_of(instance, f));
}

std::string id_of(Instance* instance) {
  return property<cimple::String>(instance, "Id").value.c_str();
}

// Loads the test module afresh for each test and looks up its factories, its registration and its
// life cycle counters. Tests reach the provider through these alone, as the object manager would.
class AdapterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // RTLD_NOW resolves the module's function references at once, so a missing one fails here and
    // not in the middle of a test. RTLD_LOCAL keeps its symbols out of the global scope, so they
    // are looked up through the handle.
    m_handle = dlopen(TEST_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(m_handle, nullptr) << dlerror();
    m_instance_factory = InstanceFactory(dlsym(m_handle, "TEST_Widget_Provider_Create_InstanceMI"));
    m_method_factory = MethodFactory(dlsym(m_handle, "TEST_Widget_Provider_Create_MethodMI"));
    m_lifecycle = reinterpret_cast<Lifecycle>(dlsym(m_handle, "test_module_lifecycle"));
    ModuleEntry entry = reinterpret_cast<ModuleEntry>(dlsym(m_handle, "cimple_module"));
    ASSERT_TRUE(m_instance_factory && m_method_factory && m_lifecycle && entry);
    m_registration = entry();
    ASSERT_NE(m_registration, nullptr);
    // The counts so far become the base that lifecycle() subtracts. The module may stay in memory
    // between tests with its counters running, so absolute numbers would depend on the tests that
    // ran before.
    m_lifecycle(m_base);
  }
  void TearDown() override {
    // The registration and the meta records reached through it belong to the module, so a test
    // destroys its instances before this point.
    if (m_handle) dlclose(m_handle);
  }

  // Lifecycle counts since SetUp: created, loaded, unloaded, destroyed.
  std::vector<int> lifecycle() {
    int counts[4];
    m_lifecycle(counts);
    return {counts[0] - m_base[0], counts[1] - m_base[1], counts[2] - m_base[2],
            counts[3] - m_base[3]};
  }

  std::vector<Instance*> enumerate(CMPIInstanceMI* mi, int expected_rc = CMPI_RC_OK) {
    std::vector<Instance*> instances;
    // The lambda captures nothing, which lets it convert to the plain callback pointer; the vector
    // travels through `data` instead. The instances delivered become the caller's to destroy.
    CMPIStatus status = mi->ft->enumerateInstances(
        mi, nullptr,
        [](Instance* instance, void* data) {
          static_cast<std::vector<Instance*>*>(data)->push_back(instance);
        },
        &instances);
    EXPECT_EQ(status.rc, expected_rc);
    return instances;
  }

  Instance* keys(const char* id) {
    // Without defaults the other properties are zero and not null, so such an instance differs
    // from a real one in more than its key. The caller owns it.
    Instance* keys = cimple::create(m_registration->meta_class, false);
    property<cimple::String>(keys, "Id").set(id);
    return keys;
  }

  void* m_handle = nullptr;
  InstanceFactory m_instance_factory;
  MethodFactory m_method_factory;
  Lifecycle m_lifecycle = nullptr;
  const cimple::Registration* m_registration = nullptr;
  int m_base[4] = {0, 0, 0, 0};
};

TEST_F(AdapterTest, ProviderLivesFromFirstUseToTheLastCleanup) {
  CMPIInstanceMI* instance_mi = m_instance_factory(nullptr, nullptr, nullptr);
  CMPIMethodMI* method_mi = m_method_factory(nullptr, nullptr, nullptr);
  ASSERT_TRUE(instance_mi && method_mi);
  // Making the interface objects does not make a provider; that waits for the first request.
  EXPECT_EQ(lifecycle(), (std::vector<int>{0, 0, 0, 0}));

  // The first request creates and loads the provider, one of each.
  for (Instance* instance : enumerate(instance_mi)) cimple::destroy(instance);
  EXPECT_EQ(lifecycle(), (std::vector<int>{1, 1, 0, 0}));

  Instance* record = nullptr;
  ASSERT_EQ(
      method_mi->ft->invokeMethod(method_mi, nullptr, nullptr, "Resize", nullptr, nullptr, &record)
          .rc,
      CMPI_RC_OK);
  cimple::destroy(record);
  EXPECT_EQ(lifecycle(), (std::vector<int>{1, 1, 0, 0})) << "the same provider serves both";

  // Both interface objects share one provider, and each cleanup gives up one hold on it. Only the
  // last one unloads and destroys it.
  EXPECT_EQ(instance_mi->ft->cleanup(instance_mi, nullptr).rc, CMPI_RC_OK);
  EXPECT_EQ(lifecycle(), (std::vector<int>{1, 1, 0, 0})) << "the method interface is still out";
  EXPECT_EQ(method_mi->ft->cleanup(method_mi, nullptr).rc, CMPI_RC_OK);
  EXPECT_EQ(lifecycle(), (std::vector<int>{1, 1, 1, 1}));

  // Calling through method_mi again is deliberate: the refusal must leave the counts alone, or the
  // provider would be unloaded twice.
  EXPECT_EQ(method_mi->ft->cleanup(method_mi, nullptr).rc, CMPI_RC_ERR_FAILED)
      << "a second cleanup is refused";
  EXPECT_EQ(lifecycle(), (std::vector<int>{1, 1, 1, 1}));

  // A new interface object after the last cleanup gets a new provider.
  instance_mi = m_instance_factory(nullptr, nullptr, nullptr);
  // Counts run on from the first provider, so a complete second life makes each of them 2.
  for (Instance* instance : enumerate(instance_mi)) cimple::destroy(instance);
  instance_mi->ft->cleanup(instance_mi, nullptr);
  EXPECT_EQ(lifecycle(), (std::vector<int>{2, 2, 2, 2}));
}

// Every entry of the standard's table is filled: names come as key-only instances, changes reach
// the provider and come back with its answer, queries are refused.
TEST_F(AdapterTest, ServesEveryEntryOfTheInstanceTable) {
  CMPIInstanceMI* mi = m_instance_factory(nullptr, nullptr, nullptr);
  ASSERT_NE(mi, nullptr);
  EXPECT_EQ(mi->ft->ftVersion, kCMPIVersion);
  EXPECT_EQ(mi->ft->miVersion, kCMPIVersion);

  std::vector<Instance*> names;
  CMPIStatus status = mi->ft->enumerateInstanceNames(
      mi, nullptr,
      [](Instance* instance, void* data) {
        static_cast<std::vector<Instance*>*>(data)->push_back(instance);
      },
      &names);
  EXPECT_EQ(status.rc, CMPI_RC_OK);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(id_of(names[2]), "gamma");
  // Null flags tell a key-only instance from a full one: Id is set, while Caption and Count8 are
  // null rather than empty or zero.
  EXPECT_FALSE(property<cimple::String>(names[2], "Id").null);
  EXPECT_TRUE(property<cimple::String>(names[2], "Caption").null) << "only the keys are set";
  EXPECT_TRUE(property<cimple::uint8>(names[2], "Count8").null) << "only the keys are set";
  for (Instance* name : names) cimple::destroy(name);

  // One instance serves as both the object path and the new contents in the calls below, which
  // leave it to the test to destroy.
  Instance* path = keys("gamma");
  EXPECT_EQ(mi->ft->createInstance(mi, nullptr, nullptr, path, path).rc, CMPI_RC_ERR_NOT_SUPPORTED);
  EXPECT_EQ(mi->ft->modifyInstance(mi, nullptr, nullptr, path, path, nullptr).rc,
            CMPI_RC_ERR_NOT_SUPPORTED);
  EXPECT_EQ(mi->ft->deleteInstance(mi, nullptr, nullptr, path).rc, CMPI_RC_ERR_NOT_SUPPORTED);
  // Listing the names and then asking for three changes still used a single provider.
  EXPECT_EQ(lifecycle(), (std::vector<int>{1, 1, 0, 0})) << "the provider answered them";
  // Without an instance the answer is invalid parameter, not the not supported that the same calls
  // gave above, so the two cases stay distinguishable.
  EXPECT_EQ(mi->ft->modifyInstance(mi, nullptr, nullptr, path, nullptr, nullptr).rc,
            CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(mi->ft->deleteInstance(mi, nullptr, nullptr, nullptr).rc,
            CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(mi->ft->execQuery(mi, nullptr, nullptr, nullptr, "SELECT * FROM TEST_Widget", "WQL").rc,
            CMPI_RC_ERR_NOT_SUPPORTED);
  cimple::destroy(path);
  mi->ft->cleanup(mi, nullptr);
}

// The last cleanup must cope with a provider that was never made: it succeeds and neither creates
// one nor counts an unload.
TEST_F(AdapterTest, CleanupWithoutUseCreatesNothing) {
  CMPIInstanceMI* mi = m_instance_factory(nullptr, nullptr, nullptr);
  ASSERT_NE(mi, nullptr);
  EXPECT_EQ(mi->ft->cleanup(mi, nullptr).rc, CMPI_RC_OK);
  EXPECT_EQ(lifecycle(), (std::vector<int>{0, 0, 0, 0}));
}

TEST_F(AdapterTest, RefusesMalformedFactoryCalls) {
  // Storage for the adapter's `state` argument; the double gives the bytes an alignment that a
  // plain char array would not promise.
  union {
    double alignment;
    char bytes[2048];
  } block = {};
  const char* name = m_registration->provider_name;
  // Each row changes one value and keeps the other two: first the kind, then the interface kind,
  // then the provider name. A refusal can thus be traced to that one value.
  struct Case {
    long kind;
    const char* provider;
    long interface_kind;
  } cases[] = {{'X', name, 'I'}, {'C', name, 'Q'}, {'C', "Other_Provider", 'I'}};
  for (const Case& c : cases) {
    void* mi = nullptr;
    EXPECT_EQ(cimple_cmpi_adapter(reinterpret_cast<void*>(c.kind), &block,
                                  const_cast<cimple::Registration*>(m_registration), nullptr,
                                  nullptr, const_cast<char*>(c.provider),
                                  reinterpret_cast<void*>(c.interface_kind), &mi),
              -1);
    // Besides returning -1, a refused call must leave the result pointer as it was.
    EXPECT_EQ(mi, nullptr);
  }
}

// Checks the same enumeration at two levels. The provider's dispatch ends with an extra call that
// carries no instance, while the adapter keeps that call to itself, so four calls there become
// three instances here.
TEST_F(AdapterTest, EnumerationDeliversEveryInstanceThenTheEndMarker) {
  // Straight through the module's dispatch: each instance with status 0, then null and the result.
  struct Call {
    std::string id;
    int status;
  };
  std::vector<Call> calls;
  void* provider = nullptr;
  const cimple::Registration* r = m_registration;
  // Creation takes the address of the pointer and fills it in; the later operations take the
  // pointer itself.
  ASSERT_EQ(r->proc(r, cimple::OPERATION_CREATE_PROVIDER, &provider, nullptr, nullptr, nullptr,
                    nullptr, nullptr, nullptr, nullptr),
            0);
  // The lambda needs this named function pointer type first, because only a pointer, not a lambda
  // object, can be cast to void* for the call below.
  cimple::Enum_Instances_Proc record = [](Instance* instance, cimple::Enum_Instances_Status status,
                                          void* data) {
    auto* calls = static_cast<std::vector<Call>*>(data);
    calls->push_back({instance ? id_of(instance) : "<end>", status});
    // The callback owns what it is given, so the id is copied into the record before the instance
    // goes. The end marker is null, which destroy() accepts.
    cimple::destroy(instance);
    // The callback returns true for every call, the end marker included.
    return true;
  };
  Instance* model = cimple::create(r->meta_class, false);
  EXPECT_EQ(r->proc(r, cimple::OPERATION_ENUM_INSTANCES, provider, model,
                    reinterpret_cast<void*>(record), &calls, nullptr, nullptr, nullptr, nullptr),
            0);
  cimple::destroy(model);
  r->proc(r, cimple::OPERATION_DESTROY_PROVIDER, provider, nullptr, nullptr, nullptr, nullptr,
          nullptr, nullptr, nullptr);
  // Three instances and the end marker. Their order is checked too, as the adapter must keep it.
  ASSERT_EQ(calls.size(), 4u);
  EXPECT_EQ(calls[0].id, "alpha");
  EXPECT_EQ(calls[1].id, "beta");
  EXPECT_EQ(calls[2].id, "gamma");
  EXPECT_EQ(calls[3].id, "<end>");
  for (const Call& call : calls) EXPECT_EQ(call.status, 0);

  // Through the adapter: the three instances, handed over in order.
  CMPIInstanceMI* mi = m_instance_factory(nullptr, nullptr, nullptr);
  // No marker reaches the caller here: a null entry would make the size 4.
  std::vector<Instance*> instances = enumerate(mi);
  ASSERT_EQ(instances.size(), 3u);
  EXPECT_EQ(id_of(instances[2]), "gamma");
  EXPECT_EQ(property<cimple::uint32>(instances[2], "Total32").value, 3u);
  for (Instance* instance : instances) cimple::destroy(instance);
  mi->ft->cleanup(mi, nullptr);
}

// A provider that answers 61 does not end the request: the adapter looks for the instance whose
// key equals the requested one. Only when none matches does the caller get not found, as for
// "nosuch".
TEST_F(AdapterTest, GetFallsBackToKeyMatchingWhenTheProviderReturns61) {
  CMPIInstanceMI* mi = m_instance_factory(nullptr, nullptr, nullptr);
  struct Case {
    const char* id;
    int rc;
    const char* caption;  // "direct" when the provider answered itself
  } cases[] = {
      {"beta", CMPI_RC_OK, "direct"},
      {"gamma", CMPI_RC_OK, "a widget"},
      {"alpha", CMPI_RC_OK, "a widget"},
      {"nosuch", CMPI_RC_ERR_NOT_FOUND, nullptr},
      // The provider's own 60, a status of no meaning here.
      {"missing", CMPI_RC_ERR_FAILED, nullptr},
  };
  for (const Case& c : cases) {
    Instance* request = keys(c.id);
    Instance* found = nullptr;
    EXPECT_EQ(mi->ft->getInstance(mi, nullptr, request, &found).rc, c.rc) << c.id;
    if (c.caption) {
      ASSERT_NE(found, nullptr) << c.id;
      EXPECT_EQ(id_of(found), c.id);
      EXPECT_STREQ(property<cimple::String>(found, "Caption").value.c_str(), c.caption);
    } else {
      EXPECT_EQ(found, nullptr) << c.id;
    }
    // `found` is null in the failing rows, and the request stays the test's own throughout.
    cimple::destroy(found);
    cimple::destroy(request);
  }

  // Keys of another class are refused before the provider sees them.
  const cimple::Meta_Class* other = m_registration->meta_class->meta_repository->meta_classes[2];
  // The class at index 2 of the repository must be a different one from the provider's. If the
  // order of the module's classes changes, this index has to follow.
  Instance* foreign = cimple::create(other, false);
  Instance* found = nullptr;
  EXPECT_EQ(mi->ft->getInstance(mi, nullptr, foreign, &found).rc, CMPI_RC_ERR_INVALID_CLASS);
  cimple::destroy(foreign);
  mi->ft->cleanup(mi, nullptr);
}

TEST_F(AdapterTest, MethodsAreFoundByNameInAnyLetterCase) {
  CMPIMethodMI* mi = m_method_factory(nullptr, nullptr, nullptr);
  for (const char* name : {"Resize", "resize", "RESIZE", "rEsIzE"}) {
    Instance* record = nullptr;
    // The adapter calls this on the new method record before the provider runs, which is where
    // in-parameters are set. It returns a CIM code, and anything but OK stops the call.
    CMPIArgsFill fill = [](Instance* r, void*) {
      property<cimple::uint32>(r, "NewSize").set(20);
      return static_cast<int>(CMPI_RC_OK);
    };
    ASSERT_EQ(mi->ft->invokeMethod(mi, nullptr, nullptr, name, fill, nullptr, &record).rc,
              CMPI_RC_OK)
        << name;
    // The record carries the method's declared spelling, whichever letter case the caller used.
    EXPECT_STREQ(record->meta_class->name, "Resize");
    // OldSize is 10 on each of the four passes although each one asks for 20, so the test also
    // relies on the provider not keeping the new size.
    EXPECT_EQ(property<cimple::uint32>(record, "OldSize").value, 10u);
    EXPECT_EQ(property<cimple::uint32>(record, "return_value").value, 0u);
    cimple::destroy(record);
  }

  Instance* record = nullptr;
  EXPECT_EQ(mi->ft->invokeMethod(mi, nullptr, nullptr, "Explode", nullptr, nullptr, &record).rc,
            CMPI_RC_ERR_METHOD_NOT_FOUND);
  // `record` started as null and must stay so, since no method was found to make a record for.
  EXPECT_EQ(record, nullptr);

  // A reference out-parameter comes back in the record and goes with it.
  ASSERT_EQ(mi->ft->invokeMethod(mi, nullptr, nullptr, "clone", nullptr, nullptr, &record).rc,
            CMPI_RC_OK);
  // member_of() gives the address of the member, and a reference member is itself a pointer, hence
  // the extra dereference.
  Instance* copy = *static_cast<Instance**>(cimple::member_of(record, feature(record, "Copy")));
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(id_of(copy), "clone");
  // Frees the copy along with the record, so `copy` must be neither used nor destroyed after this.
  cimple::destroy(record);
  mi->ft->cleanup(mi, nullptr);
}

TEST_F(AdapterTest, RefusalOfTheInParametersStopsTheCall) {
  CMPIMethodMI* mi = m_method_factory(nullptr, nullptr, nullptr);
  Instance* record = nullptr;
  // The code that this callback returns reaches the caller unchanged.
  CMPIArgsFill refuse = [](Instance*, void*) {
    return static_cast<int>(CMPI_RC_ERR_INVALID_PARAMETER);
  };
  EXPECT_EQ(mi->ft->invokeMethod(mi, nullptr, nullptr, "Resize", refuse, nullptr, &record).rc,
            CMPI_RC_ERR_INVALID_PARAMETER);
  EXPECT_EQ(record, nullptr);
  // The in-parameters are filled before the provider is needed, so a refusal costs no creation or
  // load.
  EXPECT_EQ(lifecycle(), (std::vector<int>{0, 0, 0, 0})) << "the provider was not even made";
  mi->ft->cleanup(mi, nullptr);
}

TEST_F(AdapterTest, MethodStatusesReachTheCallerAsTheRuntimeMapsThem) {
  CMPIMethodMI* mi = m_method_factory(nullptr, nullptr, nullptr);
  // The codes 60 and 101 show where methods differ from other requests: cim_status() would make
  // them failed and not supported there, but both are success here.
  const struct {
    int status;
    int rc;
  } cases[] = {{0, CMPI_RC_OK},
               {130, CMPI_RC_ERR_FAILED},
               {131, CMPI_RC_ERR_NOT_SUPPORTED},
               // As the runtime does: every other status is success, and the record goes back.
               {-1, CMPI_RC_OK},
               {1, CMPI_RC_OK},
               {60, CMPI_RC_OK},
               {101, CMPI_RC_OK},
               {-2, CMPI_RC_OK}};
  for (const auto& c : cases) {
    Instance* record = nullptr;
    // A copy that is not const, because `data` is a plain void*. It has to live only until
    // invokeMethod() returns.
    int status = c.status;
    // Echo returns the number given in Status as the provider's own status, so each row can choose
    // what the adapter has to translate.
    CMPIArgsFill fill = [](Instance* r, void* data) {
      property<cimple::sint32>(r, "Status").set(*static_cast<int*>(data));
      return static_cast<int>(CMPI_RC_OK);
    };
    CMPIStatus result = mi->ft->invokeMethod(mi, nullptr, nullptr, "Echo", fill, &status, &record);
    EXPECT_EQ(result.rc, c.rc) << "provider status " << c.status;
    // A record comes back exactly when the translated code is OK; after a failure the adapter
    // keeps nothing for the caller to free.
    EXPECT_EQ(record != nullptr, c.rc == CMPI_RC_OK);
    cimple::destroy(record);
  }

  // A path of another class fails before the provider sees it.
  const cimple::Meta_Class* other = m_registration->meta_class->meta_repository->meta_classes[2];
  Instance* foreign = cimple::create(other, false);
  Instance* record = nullptr;
  // The method name is a valid one, so the path's class alone causes the refusal. The code is the
  // general failure, whereas getInstance() reports invalid class for the same kind of mismatch.
  EXPECT_EQ(mi->ft->invokeMethod(mi, nullptr, foreign, "Resize", nullptr, nullptr, &record).rc,
            CMPI_RC_ERR_FAILED);
  EXPECT_EQ(record, nullptr);
  cimple::destroy(foreign);
  mi->ft->cleanup(mi, nullptr);
}

}  // namespace
