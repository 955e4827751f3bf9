// A provider module made up for the tests of the adapter and the object manager: one provider,
// "TEST_Widget_Provider", for the class TEST_Widget (a subclass of the abstract TEST_Base), and a
// class TEST_Note that no provider serves.
//
// The provider delivers three widgets, "alpha", "beta" and "gamma". Its get answers "beta" itself,
// reports 60 (a status that the runtime gives no meaning) for "missing" and leaves every other key
// to the runtime (61). Resize sets OldSize to 10 and return_value to 0 (1 without NewSize); Echo
// returns its Status parameter as its provider status; Clone hands back a new widget "clone"
// through the reference Copy.
// test_module_lifecycle tells how often the provider was created, loaded, unloaded and destroyed.
#include <strings.h>

#include <cstddef>

#include "cimple/cimple.h"

// Default visibility keeps a symbol findable through dlsym even when the module is built with
// -fvisibility=hidden. The extern "C" functions at the end of the file carry it.
#define TEST_EXPORT __attribute__((visibility("default")))

// The runtime's adapter, declared by the module itself.
extern "C" int cimple_cmpi_adapter(void* kind, void* state, void* registration, void* broker,
                                   void* context, void* provider_name, void* interface_kind,
                                   void* mi);

namespace {
// The module's own reference to the runtime's version symbol, which optimisation keeps.
[[gnu::used]] volatile int test_version_pin = __cimple_version_1_1_0;
}  // namespace

namespace cimple {

struct TEST_Base : Instance {
  Property<String> Caption;
  static const Meta_Class static_meta_class;
};

struct TEST_Widget : Instance {
  // TEST_Widget repeats this field because it derives from Instance, not from TEST_Base. It must
  // stay the first member in both structs: widget_features reuses base_Caption, whose offset is
  // computed from TEST_Base.
  Property<String> Caption;
  Property<String> Id;
  Property<uint8> Count8;
  Property<sint8> Level8;
  Property<uint16> Size16;
  Property<sint16> Delta16;
  Property<uint32> Total32;
  Property<sint32> Offset32;
  Property<uint64> Big64;
  Property<sint64> Neg64;
  Property<boolean> Enabled;
  Property<Array<String>> Tags;
  Property<Datetime> Stamp;
  static const Meta_Class static_meta_class;
};

struct TEST_Note : Instance {
  Property<String> Text;
  static const Meta_Class static_meta_class;
};

// A method call travels as an instance whose fields are the parameters plus return_value. Its
// static_meta_class is a Meta_Method, not a Meta_Class, so it can also stand in the class's
// feature list.
struct TEST_Widget_Resize_method : Instance {
  Property<uint32> NewSize;
  Property<uint32> OldSize;
  Property<uint32> return_value;
  static const Meta_Method static_meta_class;
};

struct TEST_Widget_Echo_method : Instance {
  Property<sint32> Status;
  Property<uint32> return_value;
  static const Meta_Method static_meta_class;
};

struct TEST_Widget_Clone_method : Instance {
  // A reference parameter is a bare pointer without a Property's null flag, which is why
  // clone_Copy describes it with a Meta_Reference rather than a Meta_Property.
  TEST_Widget* Copy;
  Property<uint32> return_value;
  static const Meta_Method static_meta_class;
};

// Declared ahead because the classes point to the repository and the repository points back to the
// classes. Without extern, a const at namespace scope would need its initialiser here.
extern const Meta_Repository test_repository;

namespace {

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

const std::uint32_t P = CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_READ;

// A default's cell seen as the runtime's opaque value.
template <class T>
const Meta_Value* cell(const T& value) {
  // Only the address is kept, so the argument must be a variable that outlives the meta records. A
  // literal would bind to a temporary and leave the record pointing at nothing. The type is lost
  // as well, so the TYPE in the record has to agree with the variable.
  return reinterpret_cast<const Meta_Value*>(&value);
}

// A string default is a pointer variable, so that cell() yields the address of the pointer and not
// the address of the characters.
const char* const caption_default = "a widget";
const sint8 level_default = -8;
const uint16 size_default = 16;
// This is 2 to the power of 40; cut down to 32 bits it would become 0, so a narrowed copy shows at
// once.
const uint64 big_default = 1099511627776ull;
const bool enabled_default = true;
// The last field is the offset from UTC in minutes: -300 is five hours behind, so 12:30 here is
// 17:30 UTC. The day is a leap day.
const char* const stamp_default = "20240229123000.000000-300";

// Meta records, laid out by hand: clang-format would put some of them one field a line.
// clang-format off
const Meta_Property base_Caption = {0, P, "Caption", nullptr, 0, STRING, 0,
                                    offsetof(TEST_Base, Caption), cell(caption_default)};
const Meta_Feature* const base_features[] = {
    reinterpret_cast<const Meta_Feature*>(&base_Caption)};
const Meta_Feature_Local base_local[] = {{1}};

// NAME serves three times: for WIDGET_PROPERTY(Id, ...) the record is widget_Id, its name is "Id"
// and its offset is that of TEST_Widget::Id. Renaming a field therefore renames the property too.
// SUBSCRIPT is 0 for the scalars and -1 for Tags, the one array; a null DEFAULT means that there
// is none.
#define WIDGET_PROPERTY(NAME, FLAGS, TYPE, SUBSCRIPT, DEFAULT)                            \
  const Meta_Property widget_##NAME = {0, P | (FLAGS), #NAME, nullptr, 0, TYPE, SUBSCRIPT, \
                                       offsetof(TEST_Widget, NAME), DEFAULT};
// Id is the widget's only key, so it alone identifies an instance, and get_instance looks at
// nothing else.
WIDGET_PROPERTY(Id, CIMPLE_FLAG_KEY, STRING, 0, nullptr)
WIDGET_PROPERTY(Count8, CIMPLE_FLAG_WRITE, UINT8, 0, nullptr)
WIDGET_PROPERTY(Level8, 0, SINT8, 0, cell(level_default))
WIDGET_PROPERTY(Size16, 0, UINT16, 0, cell(size_default))
WIDGET_PROPERTY(Delta16, 0, SINT16, 0, nullptr)
WIDGET_PROPERTY(Total32, CIMPLE_FLAG_GAUGE, UINT32, 0, nullptr)
WIDGET_PROPERTY(Offset32, 0, SINT32, 0, nullptr)
WIDGET_PROPERTY(Big64, 0, UINT64, 0, cell(big_default))
WIDGET_PROPERTY(Neg64, 0, SINT64, 0, nullptr)
WIDGET_PROPERTY(Enabled, CIMPLE_FLAG_REQUIRED, BOOLEAN, 0, cell(enabled_default))
WIDGET_PROPERTY(Tags, 0, STRING, -1, nullptr)
WIDGET_PROPERTY(Stamp, 0, DATETIME, 0, cell(stamp_default))
#undef WIDGET_PROPERTY

const Meta_Property resize_NewSize = {0, CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_IN, "NewSize", nullptr,
                                      0, UINT32, 0, offsetof(TEST_Widget_Resize_method, NewSize),
                                      nullptr};
const Meta_Property resize_OldSize = {0, CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_OUT, "OldSize", nullptr,
                                      0, UINT32, 0, offsetof(TEST_Widget_Resize_method, OldSize),
                                      nullptr};
// The method's result is described as one more out-parameter, so it is listed and counted with the
// others.
const Meta_Property resize_return = {0, CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_OUT, "return_value",
                                     nullptr, 0, UINT32, 0,
                                     offsetof(TEST_Widget_Resize_method, return_value), nullptr};
// The count in the Meta_Method record is written by hand: a parameter added here also needs the 3
// there raised to 4.
const Meta_Feature* const resize_parameters[] = {
    reinterpret_cast<const Meta_Feature*>(&resize_NewSize),
    reinterpret_cast<const Meta_Feature*>(&resize_OldSize),
    reinterpret_cast<const Meta_Feature*>(&resize_return)};

const Meta_Property echo_Status = {0, CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_IN, "Status", nullptr, 0,
                                   SINT32, 0, offsetof(TEST_Widget_Echo_method, Status), nullptr};
const Meta_Property echo_return = {0, CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_OUT, "return_value",
                                   nullptr, 0, UINT32, 0,
                                   offsetof(TEST_Widget_Echo_method, return_value), nullptr};
const Meta_Feature* const echo_parameters[] = {reinterpret_cast<const Meta_Feature*>(&echo_Status),
                                               reinterpret_cast<const Meta_Feature*>(&echo_return)};

const Meta_Reference clone_Copy = {0, CIMPLE_FLAG_REFERENCE | CIMPLE_FLAG_OUT,
                                   "Copy", nullptr, 0, 0, &TEST_Widget::static_meta_class,
                                   offsetof(TEST_Widget_Clone_method, Copy)};
const Meta_Property clone_return = {0, CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_OUT, "return_value",
                                    nullptr, 0, UINT32, 0,
                                    offsetof(TEST_Widget_Clone_method, return_value), nullptr};
const Meta_Feature* const clone_parameters[] = {
    reinterpret_cast<const Meta_Feature*>(&clone_Copy),
    reinterpret_cast<const Meta_Feature*>(&clone_return)};

// The order matters: entry i here belongs to entry i of widget_local, and the 16 in the class
// record counts both. There are 13 properties, the inherited Caption first, and then the three
// methods.
const Meta_Feature* const widget_features[] = {
    reinterpret_cast<const Meta_Feature*>(&base_Caption),
    reinterpret_cast<const Meta_Feature*>(&widget_Id),
    reinterpret_cast<const Meta_Feature*>(&widget_Count8),
    reinterpret_cast<const Meta_Feature*>(&widget_Level8),
    reinterpret_cast<const Meta_Feature*>(&widget_Size16),
    reinterpret_cast<const Meta_Feature*>(&widget_Delta16),
    reinterpret_cast<const Meta_Feature*>(&widget_Total32),
    reinterpret_cast<const Meta_Feature*>(&widget_Offset32),
    reinterpret_cast<const Meta_Feature*>(&widget_Big64),
    reinterpret_cast<const Meta_Feature*>(&widget_Neg64),
    reinterpret_cast<const Meta_Feature*>(&widget_Enabled),
    reinterpret_cast<const Meta_Feature*>(&widget_Tags),
    reinterpret_cast<const Meta_Feature*>(&widget_Stamp),
    reinterpret_cast<const Meta_Feature*>(&TEST_Widget_Resize_method::static_meta_class),
    reinterpret_cast<const Meta_Feature*>(&TEST_Widget_Echo_method::static_meta_class),
    reinterpret_cast<const Meta_Feature*>(&TEST_Widget_Clone_method::static_meta_class)};
// The leading 0 marks Caption, which comes from TEST_Base; the fifteen 1s mark what TEST_Widget
// itself declares.
const Meta_Feature_Local widget_local[] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

const Meta_Property note_Text = {0, P | CIMPLE_FLAG_KEY, "Text", nullptr, 0, STRING, 0,
                                 offsetof(TEST_Note, Text), nullptr};
const Meta_Feature* const note_features[] = {reinterpret_cast<const Meta_Feature*>(&note_Text)};
const Meta_Feature_Local note_local[] = {{1}};

const Meta_Class* const repository_classes[] = {
    &TEST_Base::static_meta_class, &TEST_Widget::static_meta_class, &TEST_Note::static_meta_class};

}  // namespace

// The record's size is that of the whole struct, because the offsets in the parameter records
// reach into it.
const Meta_Method TEST_Widget_Resize_method::static_meta_class = {
    0, CIMPLE_FLAG_METHOD, "Resize", nullptr, 0, resize_parameters, 3,
    sizeof(TEST_Widget_Resize_method), UINT32};
const Meta_Method TEST_Widget_Echo_method::static_meta_class = {
    0, CIMPLE_FLAG_METHOD, "Echo", nullptr, 0, echo_parameters, 2,
    sizeof(TEST_Widget_Echo_method), UINT32};
const Meta_Method TEST_Widget_Clone_method::static_meta_class = {
    0, CIMPLE_FLAG_METHOD | CIMPLE_FLAG_EXPERIMENTAL, "Clone", nullptr, 0, clone_parameters, 2,
    sizeof(TEST_Widget_Clone_method), UINT32};

const Meta_Class TEST_Base::static_meta_class = {
    0, CIMPLE_FLAG_CLASS | CIMPLE_FLAG_ABSTRACT, "TEST_Base", nullptr, 0, base_features, 1,
    sizeof(TEST_Base), base_local, nullptr, 0, &test_repository};
// The 1 before the repository agrees with the single key, Id; TEST_Base has no key and carries 0
// there.
const Meta_Class TEST_Widget::static_meta_class = {
    0, CIMPLE_FLAG_CLASS, "TEST_Widget", nullptr, 0, widget_features, 16, sizeof(TEST_Widget),
    widget_local, &TEST_Base::static_meta_class, 1, &test_repository};
const Meta_Class TEST_Note::static_meta_class = {
    0, CIMPLE_FLAG_INDICATION | CIMPLE_FLAG_EXPERIMENTAL, "TEST_Note", nullptr, 0, note_features, 1,
    sizeof(TEST_Note), note_local, nullptr, 1, &test_repository};

const Meta_Repository test_repository = {repository_classes, 3};
// clang-format on

namespace {

// Static storage starts the counts at zero. They only grow, so a reader who wants the effect of
// one step has to compare two readings.
int g_lifecycle[4];  // created, loaded, unloaded, destroyed

// Caption, Level8, Size16, Big64, Enabled and Stamp are not set here; they are exactly the
// properties whose meta records carry a default. Each call makes a new object and passes it to the
// caller.
TEST_Widget* make_widget(const char* id, uint32 total) {
  TEST_Widget* widget = static_cast<TEST_Widget*>(create(&TEST_Widget::static_meta_class, true));
  widget->Id.set(id);
  // The largest uint8, which would read as -1 if it were taken for signed.
  widget->Count8.set(255);
  // Negative values show a lost sign: -16 read as an unsigned 16-bit number is 65520.
  widget->Delta16.set(-16);
  widget->Total32.set(total);
  widget->Offset32.set(-32);
  widget->Neg64.set(-64);
  Array<String> tags;
  tags.append("red");
  // The space and the embedded quotes make this tag differ from its plain text wherever a string
  // is printed with quoting or escaping.
  tags.append("say \"hi\"");
  widget->Tags.set(tags);
  return widget;
}

}  // namespace

// Calls arrive by two routes: TEST_Widget_Provider_proc calls Resize, Echo and Clone itself and
// leaves the other operations to Instance_Provider_Proc_T, which is instantiated with this class.
// There is no virtual base, so the signatures have to fit those callers.
class TEST_Widget_Provider {
 public:
  typedef TEST_Widget Class;

  TEST_Widget_Provider() { ++g_lifecycle[0]; }
  ~TEST_Widget_Provider() { ++g_lifecycle[3]; }

  Load_Status load() { return ++g_lifecycle[1], LOAD_OK; }
  Unload_Status unload() { return ++g_lifecycle[2], UNLOAD_OK; }

  // `instance` is written only on the path that returns GET_INSTANCE_OK; for other keys the
  // caller's pointer stays as it was.
  Get_Instance_Status get_instance(const TEST_Widget* keys, TEST_Widget*& instance) {
    if (keys->Id.value == String("beta")) {
      instance = make_widget("beta", 2);
      // An enumerated "beta" keeps the caption "a widget", so this value tells a caller that the
      // answer came from get_instance.
      instance->Caption.set("direct");
      return GET_INSTANCE_OK;
    }
    if (keys->Id.value == String("missing")) return GET_INSTANCE_NOT_FOUND;
    return GET_INSTANCE_UNSUPPORTED;
  }

  Enum_Instances_Status enum_instances(const TEST_Widget* /*model*/,
                                       Enum_Instances_Handler<TEST_Widget>* handler) {
    // Every enumeration builds its widgets anew, in this fixed order and with totals 1, 2 and 3.
    // The provider keeps no pointer to them after handing them over.
    handler->handle(make_widget("alpha", 1));
    handler->handle(make_widget("beta", 2));
    handler->handle(make_widget("gamma", 3));
    return ENUM_INSTANCES_OK;
  }

  // With creation, deletion and modification all refused, the set of widgets is the same for every
  // request.
  Create_Instance_Status create_instance(TEST_Widget*) { return CREATE_INSTANCE_UNSUPPORTED; }
  Delete_Instance_Status delete_instance(const TEST_Widget*) { return DELETE_INSTANCE_UNSUPPORTED; }
  Modify_Instance_Status modify_instance(const TEST_Widget*, const TEST_Widget*) {
    return MODIFY_INSTANCE_UNSUPPORTED;
  }

  // No widget is changed. NewSize 25 gives return_value 0 and a null NewSize gives 1; OldSize is
  // 10 both times. The int result is the provider status, separate from return_value, and stays 0
  // even when return_value is 1.
  int Resize(const TEST_Widget*, const Property<uint32>& NewSize, Property<uint32>& OldSize,
             Property<uint32>& return_value) {
    OldSize.set(10);
    return_value.set(NewSize.null ? 1 : 0);
    return 0;
  }

  // The status goes out unchanged, so Status 7 makes the call end with 7, and return_value is left
  // untouched.
  int Echo(const TEST_Widget*, const Property<sint32>& Status, Property<uint32>& /*return_value*/) {
    return Status.value;
  }

  // Copy refers to the pointer inside the method record, so the assignment puts the new widget
  // straight into the record that goes back to the caller.
  int Clone(const TEST_Widget*, TEST_Widget*& Copy, Property<uint32>& return_value) {
    Copy = make_widget("clone", 4);
    return_value.set(0);
    return 0;
  }
};

namespace {

int TEST_Widget_Provider_proc(const Registration* registration, int operation, void* arg0,
                              void* arg1, void* arg2, void* arg3, void* arg4, void* arg5,
                              void* arg6, void* arg7) {
  typedef TEST_Widget_Provider Provider;
  // Operation 10 is the method call, the only one that needs this class's own parameter lists. Its
  // arguments are the provider, the target instance and the method record.
  if (operation != 10)
    return Instance_Provider_Proc_T<Provider>::proc(registration, operation, arg0, arg1, arg2, arg3,
                                                    arg4, arg5, arg6, arg7);
  Provider* provider = static_cast<Provider*>(arg0);
  const TEST_Widget* self = static_cast<const TEST_Widget*>(arg1);
  // The record names its own method through its meta class, which is what makes the downcasts
  // below valid: each name belongs to one record type.
  const char* name = static_cast<Instance*>(arg2)->meta_class->name;
  // CIM names ignore letter case, hence strcasecmp.
  if (strcasecmp(name, "Resize") == 0) {
    auto* record = static_cast<TEST_Widget_Resize_method*>(arg2);
    return provider->Resize(self, record->NewSize, record->OldSize, record->return_value);
  }
  if (strcasecmp(name, "Echo") == 0) {
    auto* record = static_cast<TEST_Widget_Echo_method*>(arg2);
    return provider->Echo(self, record->Status, record->return_value);
  }
  if (strcasecmp(name, "Clone") == 0) {
    auto* record = static_cast<TEST_Widget_Clone_method*>(arg2);
    return provider->Clone(self, record->Copy, record->return_value);
  }
  // Reached when the record's name matches none of the three methods.
  return -1;
}

// The null is a constant initialiser, in place before the constructor of g_widget_registration
// runs at load time and is given this variable.
Registration* g_registrations = nullptr;
Registration g_widget_registration("TEST_Module", "TEST_Widget_Provider", TEST_Widget_Provider_proc,
                                   &TEST_Widget::static_meta_class, g_registrations);
// The double member gives the byte buffer an alignment that a plain char array would not have. As
// a static object the buffer starts out zeroed.
union {
  double alignment;
  char bytes[2048];
} g_widget_state;

// Both factories come through here with the same state buffer and registration, so the instance
// and method interfaces share one provider. The kind is a long so that it can be carried in a
// pointer argument.
void* make_interface(long interface_kind) {
  // Starts as null, so the factory returns null if the adapter stores no interface.
  void* mi = nullptr;
  cimple_cmpi_adapter(reinterpret_cast<void*>('C'), &g_widget_state, &g_widget_registration,
                      nullptr, nullptr, const_cast<char*>("TEST_Widget_Provider"),
                      reinterpret_cast<void*>(interface_kind), &mi);
  return mi;
}

}  // namespace

}  // namespace cimple

// extern "C" keeps the name unmangled, so that it can be looked up by its plain text.
extern "C" TEST_EXPORT cimple::Registration* cimple_module() { return cimple::g_registrations; }

// The name is the provider's name followed by _Create_InstanceMI, the CMPI convention for finding
// a factory. Its three arguments are not passed on.
extern "C" TEST_EXPORT void* TEST_Widget_Provider_Create_InstanceMI(void*, void*, void*) {
  return cimple::make_interface('I');
}

extern "C" TEST_EXPORT void* TEST_Widget_Provider_Create_MethodMI(void*, void*, void*) {
  return cimple::make_interface('M');
}

// Copies how often the provider was created, loaded, unloaded and destroyed into `counts`.
extern "C" TEST_EXPORT void test_module_lifecycle(int counts[4]) {
  // The parameter is really a plain pointer, so the compiler does not check its length: the caller
  // must provide room for four ints.
  for (int i = 0; i < 4; ++i) counts[i] = cimple::g_lifecycle[i];
}
