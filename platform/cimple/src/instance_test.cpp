// Instances and method records made from meta records, with and without defaults, and destroyed
// with everything they hold.
#include <cstddef>

#include <gtest/gtest.h>

#include "cimple/features.h"

namespace {

using namespace cimple;

// One property of each scalar type, plus strings, both kinds of date-time and three arrays. The
// tests below index null flags by position, so the order here, in the SAMPLE lines and in
// sample_features has to stay the same.
struct Sample : Instance {
  Property<uint8> U8;
  Property<sint8> S8;
  Property<uint16> U16;
  Property<sint16> S16;
  Property<uint32> U32;
  Property<sint32> S32;
  Property<uint64> U64;
  Property<sint64> S64;
  Property<boolean> Flag;
  Property<real32> R32;
  Property<real64> R64;
  Property<char16> C16;
  Property<String> Text;
  Property<String> Plain;
  Property<Datetime> Stamp;
  Property<Datetime> Period;
  Property<Array<uint16>> Codes;
  Property<Array<String>> Names;
  Property<Array<boolean>> Flags;
};

// The record of one call of the method: an in-parameter, a reference out-parameter and the return
// value. The reference is a bare pointer without a null flag, so a null pointer is what marks it
// as unset.
struct Sample_Method : Instance {
  Property<String> Label;
  Sample* Target;
  Property<uint32> return_value;
};

// Defaults near the ends of each type's range, so that a cell read in the wrong width or
// signedness gives a different number. 200 read as a signed byte would be -56, for example.
const uint8 d_u8 = 200;
const sint8 d_s8 = -100;
const uint16 d_u16 = 60000;
const sint16 d_s16 = -30000;
const uint32 d_u32 = 4000000000u;
const sint32 d_s32 = -2000000000;
const uint64 d_u64 = 10000000000000000000ull;
const sint64 d_s64 = -9000000000000000000ll;
const bool d_flag = true;
const real32 d_r32 = 1.5f;
const real64 d_r64 = -2.25;
const char16 d_c16 = 'Z';
// A string default is a pointer variable: cell() takes the address of the pointer, not of the
// characters. Date-time defaults have the same form and hold their CIM text.
const char* const d_text = "hello";
const char* const d_stamp = "20240229123000.000000-300";
const char* const d_period = "00000000000500.000000:000";
const uint16 d_codes = 7;  // an array default is not applied

#pragma GCC diagnostic ignored "-Winvalid-offsetof"

const std::uint32_t P = CIMPLE_FLAG_PROPERTY;

// Views a default of any type as the untyped cell that a meta record points to. The cell keeps the
// address of `value`, so `value` must outlive the record; the constants above have static storage.
template <class T>
const Meta_Value* cell(const T& value) {
  return reinterpret_cast<const Meta_Value*>(&value);
}

// Defines the meta record m_NAME for one member of Sample. A SUBSCRIPT of 0 makes a scalar and -1
// an array, and offsetof tells the runtime where the member lies in the instance.
#define SAMPLE(NAME, TYPE, SUBSCRIPT, DEFAULT) \
  const Meta_Property m_##NAME = {             \
      0, P, #NAME, nullptr, 0, TYPE, SUBSCRIPT, offsetof(Sample, NAME), DEFAULT};
SAMPLE(U8, UINT8, 0, cell(d_u8))
SAMPLE(S8, SINT8, 0, cell(d_s8))
SAMPLE(U16, UINT16, 0, cell(d_u16))
SAMPLE(S16, SINT16, 0, cell(d_s16))
SAMPLE(U32, UINT32, 0, cell(d_u32))
SAMPLE(S32, SINT32, 0, cell(d_s32))
SAMPLE(U64, UINT64, 0, cell(d_u64))
SAMPLE(S64, SINT64, 0, cell(d_s64))
SAMPLE(Flag, BOOLEAN, 0, cell(d_flag))
SAMPLE(R32, REAL32, 0, cell(d_r32))
SAMPLE(R64, REAL64, 0, cell(d_r64))
SAMPLE(C16, CHAR16, 0, cell(d_c16))
SAMPLE(Text, STRING, 0, cell(d_text))
SAMPLE(Plain, STRING, 0, nullptr)
SAMPLE(Stamp, DATETIME, 0, cell(d_stamp))
SAMPLE(Period, DATETIME, 0, cell(d_period))
SAMPLE(Codes, UINT16, -1, cell(d_codes))
SAMPLE(Names, STRING, -1, nullptr)
SAMPLE(Flags, BOOLEAN, -1, nullptr)
#undef SAMPLE

extern const Meta_Class sample_class;

// Meta records, laid out by hand: clang-format would put some of them one field a line.
// clang-format off
const Meta_Property m_Label = {0, P | CIMPLE_FLAG_IN, "Label", nullptr, 0, STRING, 0,
                               offsetof(Sample_Method, Label), nullptr};
// A reference has a record type of its own, which names the class of its target instead of a value
// type. It points to sample_class, and sample_class lists the method that holds this reference, so
// the class is declared ahead of its definition.
const Meta_Reference m_Target = {0, CIMPLE_FLAG_REFERENCE | CIMPLE_FLAG_OUT, "Target", nullptr,
                                 0, 0, &sample_class, offsetof(Sample_Method, Target)};
const Meta_Property m_return = {0, P | CIMPLE_FLAG_OUT, "return_value", nullptr, 0, UINT32, 0,
                                offsetof(Sample_Method, return_value), nullptr};
// The record types are unrelated to C++, so each address is cast to Meta_Feature; the flags in the
// record tell the runtime which type it really is.
const Meta_Feature* const method_features[] = {reinterpret_cast<const Meta_Feature*>(&m_Label),
                                               reinterpret_cast<const Meta_Feature*>(&m_Target),
                                               reinterpret_cast<const Meta_Feature*>(&m_return)};
const Meta_Method sample_method = {0, CIMPLE_FLAG_METHOD, "Touch", nullptr, 0, method_features, 3,
                                   sizeof(Sample_Method), UINT32};

#define F(NAME) reinterpret_cast<const Meta_Feature*>(&m_##NAME)
// The method stands last, so positions 0 to 18 are the properties and the vectors of null flags
// need no gap for it.
const Meta_Feature* const sample_features[] = {
    F(U8), F(S8), F(U16), F(S16), F(U32), F(S32), F(U64), F(S64), F(Flag), F(R32),
    F(R64), F(C16), F(Text), F(Plain), F(Stamp), F(Period), F(Codes), F(Names), F(Flags),
    reinterpret_cast<const Meta_Feature*>(&sample_method)};
#undef F
const std::size_t kFeatures = sizeof sample_features / sizeof sample_features[0];

const Meta_Class sample_class = {0, CIMPLE_FLAG_CLASS, "Sample", nullptr, 0, sample_features,
                                 kFeatures, sizeof(Sample), nullptr, nullptr, 0, nullptr};
// clang-format on

// The null flags of every property of a Sample, in feature order.
std::vector<int> null_flags(const Instance* instance) {
  std::vector<int> flags;
  for (std::size_t i = 0; i < kFeatures; ++i) {
    // Skips the method, which has no storage in the instance. That leaves 19 flags out of 20
    // features.
    if (!is_property(sample_features[i])) continue;
    // visit_property() hands the lambda the member in its actual type, so a single generic lambda
    // reads the flag of scalars and arrays alike.
    visit_property(reinterpret_cast<const Meta_Property*>(sample_features[i]),
                   member_of(instance, sample_features[i]),
                   [&](const auto& p) { flags.push_back(p.null); });
  }
  return flags;
}

// As the real runtime does: without defaults nothing is null; every value is its type's zero.
TEST(Create, WithoutDefaultsEveryPropertyIsSetToZero) {
  Instance* instance = create(&sample_class, false);
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(instance->meta_class, &sample_class);
  EXPECT_STREQ(instance->__name_space.c_str(), "");
  EXPECT_EQ(null_flags(instance), std::vector<int>(19, 0));
  Sample* s = static_cast<Sample*>(instance);
  EXPECT_EQ(s->U64.value, 0u);
  EXPECT_STREQ(s->Text.value.c_str(), "");
  EXPECT_EQ(s->Stamp.value.ascii(), "00000000000000.000000:000");
  EXPECT_EQ(s->Codes.value.size(), 0u);

  // Turns the same instance from all set to all null, which shows that the zeros above came from
  // create() and not from flags that cannot change.
  nullify_properties(instance);
  EXPECT_EQ(null_flags(instance), std::vector<int>(19, 1));
  destroy(instance);
}

TEST(Create, WithDefaultsEachCellIsReadInItsTypesWidth) {
  Sample* s = static_cast<Sample*>(create(&sample_class, true));
  ASSERT_NE(s, nullptr);
  std::vector<int> expected(19, 0);
  // Positions follow sample_features: 12 is Text, 13 Plain, 14 Stamp, 15 Period, and 16 to 18 are
  // the arrays. Codes is the telling one, since its record does carry a default.
  expected[13] = 1;                                // Plain: no default
  expected[16] = expected[17] = expected[18] = 1;  // arrays stay null
  EXPECT_EQ(null_flags(s), expected);
  EXPECT_EQ(s->U8.value, 200);
  EXPECT_EQ(s->S8.value, -100);
  EXPECT_EQ(s->U16.value, 60000);
  EXPECT_EQ(s->S16.value, -30000);
  EXPECT_EQ(s->U32.value, 4000000000u);
  EXPECT_EQ(s->S32.value, -2000000000);
  EXPECT_EQ(s->U64.value, 10000000000000000000ull);
  EXPECT_EQ(s->S64.value, -9000000000000000000ll);
  EXPECT_TRUE(s->Flag.value);
  EXPECT_EQ(s->R32.value, 1.5f);
  EXPECT_EQ(s->R64.value, -2.25);
  EXPECT_EQ(s->C16.value, 'Z');
  EXPECT_STREQ(s->Text.value.c_str(), "hello");
  EXPECT_EQ(s->Stamp.value.usec(), 1709227800 * Datetime::SEC);
  EXPECT_EQ(s->Stamp.value.offset(), -300);
  EXPECT_TRUE(s->Period.value.is_interval());
  EXPECT_EQ(s->Period.value.usec(), 300 * Datetime::SEC);
  destroy(s);
}

TEST(Create, MethodRecordsStartNullWithANullReference) {
  Sample_Method* record = static_cast<Sample_Method*>(create(&sample_method));
  ASSERT_NE(record, nullptr);
  // For a method record, meta_class holds the address of a Meta_Method, so the two are compared as
  // plain addresses.
  EXPECT_EQ(reinterpret_cast<const void*>(record->meta_class),
            reinterpret_cast<const void*>(&sample_method));
  // features_of() has to notice that the record describes a method and return the method's
  // parameters, not the features of a class.
  Feature_List features = features_of(record);
  EXPECT_EQ(features.count, 3u);
  EXPECT_EQ(features.items, method_features);
  EXPECT_EQ(record->Label.null, 1);
  EXPECT_EQ(record->Target, nullptr);
  EXPECT_EQ(record->return_value.null, 1);
  destroy(record);
}

TEST(Destroy, FreesStringsArraysAndReferencedInstances) {
  // Run under the sanitizer build, a leak of any part shows as a failure.
  Sample_Method* record = static_cast<Sample_Method*>(create(&sample_method));
  record->Label.set("a label long enough to need the heap for sure");
  Sample* target = static_cast<Sample*>(create(&sample_class, true));
  Array<String> names;
  // Enough long elements to make the array grow and each string own heap memory, so destroy() has
  // work at both levels.
  for (int i = 0; i < 20; ++i) names.append(String("name that is long enough for the heap"));
  target->Names.set(names);
  Array<boolean> flags;
  flags.append(true);
  flags.append(false);
  target->Flags.set(flags);
  EXPECT_TRUE(target->Flags.value[0]);
  EXPECT_FALSE(target->Flags.value[1]);
  target->Plain.set("plain");
  // The record takes over the target here. destroy(record) frees both, so the target must not be
  // destroyed a second time.
  record->Target = target;
  destroy(record);

  // Destroying null does nothing; the adapter's tests rely on it when a call returned no instance.
  destroy(nullptr);
}

// The casts choose between the two overloads of create(), which a bare nullptr would leave
// ambiguous.
TEST(Create, NullMetaRecordsMakeNothing) {
  EXPECT_EQ(create(static_cast<const Meta_Class*>(nullptr), true), nullptr);
  EXPECT_EQ(create(static_cast<const Meta_Method*>(nullptr)), nullptr);
}

// The runtime tests the property flag before the reference flag: a reference record that also
// carries the property flag is taken for a property.
TEST(Features, ThePropertyFlagIsTestedBeforeTheReferenceFlag) {
  // Only the flags matter to the tests of kind, so the offset can be 0 and no instance is made.
  const Meta_Reference both = {
      0, CIMPLE_FLAG_PROPERTY | CIMPLE_FLAG_REFERENCE, "Both", nullptr, 0, 0, &sample_class, 0};
  const Meta_Feature* feature = reinterpret_cast<const Meta_Feature*>(&both);
  EXPECT_TRUE(is_property(feature));
  EXPECT_FALSE(is_reference(feature));
  EXPECT_TRUE(is_reference(reinterpret_cast<const Meta_Feature*>(&m_Target)));
}

}  // namespace
