/*
 * Tests the COM value types and the dispatch boundary. GUIDs are written in registry form and
 * parsed back. ChangeType is checked against a table of Variant coercions, and DescribeHResult
 * against known and unknown codes. A DispatchObject whose members throw checks that Invoke turns
 * each exception into a failed HRESULT. In every table row that fails, the output variant must
 * keep what it held before the call.
 */
#include "platform/com/dispatch.h"
#include "platform/com/guid.h"
#include "platform/com/hresult.h"
#include "platform/com/variant.h"

#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

namespace {

using platform::com::Variant;
using platform::com::VarType;

// Parse accepts the braced upper-case form that ToString writes, and also the bare lower-case
// form, so hex digits are read in either case.
TEST(ComGuid, RegistryFormRoundTrips) {
    const platform::com::Guid guid{
        0x79A17811, 0xBDD2, 0x4212, {0xB9, 0xC3, 0x7D, 0x61, 0x1C, 0x9A, 0xA3, 0x27}};
    EXPECT_EQ(guid.ToString(), "{79A17811-BDD2-4212-B9C3-7D611C9AA327}");
    EXPECT_EQ(platform::com::Guid::Parse(guid.ToString()), guid);
    EXPECT_EQ(platform::com::Guid::Parse("79a17811-bdd2-4212-b9c3-7d611c9aa327"), guid);
}

// Refused in turn: empty text, empty braces, a last group one digit short, a non-hex digit, a
// hyphen replaced by a digit, and an opening brace without its closing one.
TEST(ComGuid, MalformedTextIsRefused) {
    for (const char* text :
         {"", "{}", "{79A17811-BDD2-4212-B9C3-7D611C9AA32}",
          "{79A17811-BDD2-4212-B9C3-7D611C9AA32G}", "{79A17811BBDD2-4212-B9C3-7D611C9AA327}",
          "{79A17811-BDD2-4212-B9C3-7D611C9AA327"}) {
        EXPECT_FALSE(platform::com::Guid::Parse(text).has_value()) << text;
    }
}

// One row of the table: the value, the type asked for, the HRESULT expected, and the value
// expected on success. Failing rows leave out as an empty variant, since it is not compared then.
struct Coercion {
    Variant in;
    VarType to;
    platform::com::HResult hr;
    Variant out;
};

class ComChangeTypeTest : public testing::TestWithParam<Coercion> {};

TEST_P(ComChangeTypeTest, CoercesAsAutomationDoes) {
    const Coercion& c = GetParam();
    // Filled in beforehand so that a failing coercion can be seen to leave its output alone.
    Variant out = Variant::Bstr("untouched");
    EXPECT_EQ(platform::com::ChangeType(c.in, c.to, out), c.hr) << c.in.ToDisplayString();
    if (platform::com::Succeeded(c.hr)) {
        EXPECT_EQ(out, c.out) << c.in.ToDisplayString() << " -> " << out.ToDisplayString();
    } else {
        EXPECT_EQ(out, Variant::Bstr("untouched"));
    }
}

// Worked rows: 2.5 rounds to 2 and 3.5 to 4, and -0.4 gives 0. 3e9 overflows I4 but fits UI4, and
// -1 overflows UI4. 2 gives true, 0 gives false, and true gives -1. An empty variant gives 0 or an
// empty string. Strings and numbers do not convert either way, and I4 to Empty is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, ComChangeTypeTest,
    testing::Values(
        Coercion{Variant::I4(12), VarType::R4, platform::com::S_OK, Variant::R4(12)},
        Coercion{Variant::R8(2.5), VarType::I4, platform::com::S_OK,
                 Variant::I4(2)}, // half to even
        Coercion{Variant::R8(3.5), VarType::I4, platform::com::S_OK, Variant::I4(4)},
        Coercion{Variant::R8(-0.4), VarType::I4, platform::com::S_OK, Variant::I4(0)},
        Coercion{Variant::R8(3e9), VarType::I4, platform::com::DISP_E_OVERFLOW, {}},
        Coercion{Variant::R8(3e9), VarType::UI4, platform::com::S_OK, Variant::UI4(3000000000u)},
        Coercion{Variant::I4(-1), VarType::UI4, platform::com::DISP_E_OVERFLOW, {}},
        Coercion{Variant::I4(0xFF0000), VarType::UI4, platform::com::S_OK, Variant::UI4(0xFF0000)},
        Coercion{Variant::R8(1e300), VarType::R4, platform::com::DISP_E_OVERFLOW, {}},
        Coercion{Variant::I4(2), VarType::Bool, platform::com::S_OK, Variant::Bool(true)},
        Coercion{Variant::I4(0), VarType::Bool, platform::com::S_OK, Variant::Bool(false)},
        Coercion{Variant::Bool(true), VarType::I4, platform::com::S_OK, Variant::I4(-1)},
        Coercion{Variant(), VarType::R4, platform::com::S_OK, Variant::R4(0)},
        Coercion{Variant(), VarType::Bstr, platform::com::S_OK, Variant::Bstr("")},
        Coercion{Variant::Bstr("12"), VarType::I4, platform::com::DISP_E_TYPEMISMATCH, {}},
        Coercion{Variant::I4(12), VarType::Bstr, platform::com::DISP_E_TYPEMISMATCH, {}},
        Coercion{Variant::Bstr("a"), VarType::Bstr, platform::com::S_OK, Variant::Bstr("a")},
        Coercion{Variant::I4(1), VarType::Empty, platform::com::DISP_E_TYPEMISMATCH, {}}));

// A known code prints as its hexadecimal value with its meaning in parentheses. An unknown one,
// built here with MakeHResult, prints as the bare value.
TEST(ComDescribeHResult, NamesKnownCodes) {
    EXPECT_EQ(platform::com::DescribeHResult(platform::com::SELFREG_E_CLASS),
              "0x80040201 (classes could not be registered)");
    EXPECT_EQ(platform::com::DescribeHResult(platform::com::MakeHResult(0x80001234)), "0x80001234");
}

// An object whose members throw: a property read runs out of memory, a method fails with any
// other exception.
class ThrowingObject : public platform::com::DispatchObject {
  public:
    ThrowingObject() : DispatchObject(Info()) {}

  protected:
    Variant GetProperty(const platform::com::MemberInfo&) override { throw std::bad_alloc(); }
    void PutProperty(const platform::com::MemberInfo&, const Variant&) override {}
    Variant CallMethod(const platform::com::MemberInfo&, const std::vector<Variant>&) override {
        throw std::runtime_error("Is a directory");
    }

  private:
    // Member 1 is the I4 property Size and member 2 the method Draw. These are the ids the test
    // below passes to Invoke.
    static const platform::com::InterfaceInfo& Info() {
        static const platform::com::InterfaceInfo info{
            "_DThrowing",
            {},
            "",
            {{1, "Size", platform::com::MemberKind::Property, VarType::I4, "", {}, ""},
             {2, "Draw", platform::com::MemberKind::Method, VarType::Empty, "", {}, ""}}};
        return info;
    }
};

// Reading property 1 throws bad_alloc, which becomes E_OUTOFMEMORY. Calling method 2 throws
// runtime_error, which becomes DISP_E_EXCEPTION. Neither failure writes the result, which keeps
// its 7.
TEST(ComDispatchObject, ExceptionsBecomeFailedResultsAtTheBoundary) {
    // Made with new and given up through Release, the COM way, rather than deleted directly.
    ThrowingObject* object = new ThrowingObject;
    Variant result = Variant::I4(7);
    EXPECT_EQ(object->Invoke(1, platform::com::PropertyGet, {}, &result, nullptr),
              platform::com::E_OUTOFMEMORY);
    EXPECT_EQ(object->Invoke(2, platform::com::Method, {}, &result, nullptr),
              platform::com::DISP_E_EXCEPTION);
    EXPECT_EQ(result, Variant::I4(7));
    object->Release();
}

} // namespace
