/*
 * Checks how the control registers itself in a key store and how it unregisters. The built shared
 * library is loaded as a client would load it. The registration writes classes, ProgIDs, the type
 * library and interfaces into a `KeyStore`, and unregistering removes them again. Through the
 * loaded library, the tests cover `RegisterServer`, creation by ProgID and by CLSID, class-factory
 * rules and `CanUnloadNow` bookkeeping. A store that combines a user part with a machine part
 * decides which registration wins and whether a machine-wide library may be loaded.
 */
#include "pdfwriter/control/folivex_ids.h"
#include "pdfwriter/control/folivex_registration.h"
#include "platform/com/dispatch.h"
#include "platform/com/inproc_server.h"
#include "platform/com/property_page.h"
#include "tests/support/scoped_env.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

namespace {

using platform::Hive;
using platform::KeyStore;

const std::string kControlKey = "CLSID\\{79A17811-BDD2-4212-B9C3-7D611C9AA327}";
const std::string kPageKey = "CLSID\\{E778CA3B-8858-48E2-8DC6-D64EF969CF90}";
const std::string kTypeLibKey = "TypeLib\\{291C70EC-8D5B-4BB4-975C-A157569A5952}";

// Returns the string value at `key` under the classes root, or "<missing>" when it is absent or
// not a string. A failed expectation then shows which case occurred.
std::string Text(const KeyStore& store, const std::string& key, const std::string& name = "") {
    auto value = store.QueryValue(Hive::ClassesRoot, key, name);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value)
                                                                : "<missing>";
}

std::filesystem::path BuiltLibrary() {
    return FOLIVEX_LIBRARY;
}

TEST(ControlRegistration, RecordsClassesProgIdsAndTypeLibraryAndRemovesThem) {
    tests::support::TempDir dir;
    KeyStore store(dir.path());
    // The path is only recorded, so the library need not exist for registration to succeed.
    const std::filesystem::path library = "/opt/folivex/libfolivex.so";
    ASSERT_EQ(pdfwriter::control::RegisterFolivex(store, library), platform::com::S_OK);

    EXPECT_EQ(Text(store, "FOLIVEX.FolivexCtrl.1\\CLSID"),
              pdfwriter::control::CLSID_Folivex.ToString());
    EXPECT_EQ(Text(store, "FOLIVEX.FolivexPropPage.1\\CLSID"),
              pdfwriter::control::CLSID_FolivexPropPage.ToString());
    EXPECT_EQ(Text(store, kControlKey), "Folivex Control");
    EXPECT_EQ(Text(store, kControlKey + "\\InprocServer32"), library.string());
    EXPECT_EQ(Text(store, kControlKey + "\\InprocServer32", "ThreadingModel"), "Apartment");
    EXPECT_EQ(Text(store, kControlKey + "\\ProgID"), "FOLIVEX.FolivexCtrl.1");
    EXPECT_EQ(Text(store, kControlKey + "\\TypeLib"),
              pdfwriter::control::LIBID_FOLIVEXLib.ToString());
    EXPECT_EQ(Text(store, kControlKey + "\\Version"), "1.0");
    EXPECT_EQ(Text(store, kControlKey + "\\ToolboxBitmap32"), library.string() + ", 1");
    EXPECT_EQ(Text(store, kControlKey + "\\MiscStatus\\1"), "132497");
    EXPECT_EQ(Text(store, kPageKey), "Folivex Property Page");
    EXPECT_EQ(Text(store, kPageKey + "\\InprocServer32"), library.string());
    EXPECT_EQ(Text(store, kTypeLibKey + "\\1.0"), "Folivex ActiveX Control module");
    EXPECT_EQ(Text(store, kTypeLibKey + "\\1.0\\409\\linux"), library.string());
    EXPECT_EQ(Text(store, "Interface\\" + pdfwriter::control::DIID__DFolivex.ToString()),
              "_DFolivex");
    // ProgID lookup ignores case.
    EXPECT_EQ(platform::com::ClassIdFromProgId(store, "folivex.folivexctrl.1"),
              pdfwriter::control::CLSID_Folivex);

    // Unregistering removes every key registration wrote, including the event interface's key.
    ASSERT_EQ(pdfwriter::control::UnregisterFolivex(store, library), platform::com::S_OK);
    for (const std::string& key :
         {std::string("FOLIVEX.FolivexCtrl.1"), std::string("FOLIVEX.FolivexPropPage.1"),
          kControlKey, kPageKey, kTypeLibKey,
          "Interface\\" + pdfwriter::control::DIID__DFolivex.ToString(),
          "Interface\\" + pdfwriter::control::DIID__DFolivexEvents.ToString()}) {
        EXPECT_FALSE(store.KeyExists(Hive::ClassesRoot, key)) << key;
    }
    // Removing what is not there is no failure.
    EXPECT_EQ(pdfwriter::control::UnregisterFolivex(store, library), platform::com::S_OK);
}

TEST(ControlRegistration, AStoreThatCannotBeWrittenGivesTheSelfRegistrationError) {
    tests::support::TempDir dir;
    tests::support::WriteFile(dir / "not-a-folder", "x");
    // The store's folder is an existing regular file, so nothing can be written under it.
    // Registration then fails with `SELFREG_E_TYPELIB`.
    KeyStore store(dir / "not-a-folder");
    EXPECT_EQ(pdfwriter::control::RegisterFolivex(store, "/opt/libfolivex.so"),
              platform::com::SELFREG_E_TYPELIB);
}

// The built library, loaded as a client loads it, with the user's key store pointed at a
// temporary folder.
class ControlLibrary : public testing::Test {
  protected:
    // Loads the built library and keeps it for the whole test. The test stops if loading fails,
    // and reports the loader's error text.
    void SetUp() override {
        std::string error;
        auto loaded = platform::com::ServerLibrary::Load(BuiltLibrary(), &error);
        ASSERT_TRUE(loaded.has_value()) << error;
        library_.emplace(std::move(*loaded));
    }
    // Reads the store under `XDG_CONFIG_HOME`, which points into `config_` for the whole test.
    KeyStore Store() { return KeyStore::Default(); }

    tests::support::TempDir config_;
    // Members are initialised in declaration order, so `config_` exists before the variable is set
    // to its path.
    tests::support::ScopedEnv configHome_{"XDG_CONFIG_HOME", config_.path().c_str()};
    std::optional<platform::com::ServerLibrary> library_;
};

TEST_F(ControlLibrary, DllRegisterServerWritesTheUsersStoreAndUnregisterEmptiesIt) {
    ASSERT_EQ(library_->RegisterServer(), platform::com::S_OK);
    KeyStore store = Store();
    // `rfind(prefix, 0) == 0` is a starts-with test: the default store must live inside the
    // temporary configuration folder.
    ASSERT_EQ(store.folder().string().rfind(config_.path().string(), 0), 0u);
    // `RegisterServer` records the library's absolute path.
    EXPECT_EQ(std::filesystem::path(Text(store, kControlKey + "\\InprocServer32")),
              std::filesystem::absolute(BuiltLibrary()));
    ASSERT_EQ(library_->UnregisterServer(), platform::com::S_OK);
    EXPECT_FALSE(store.KeyExists(Hive::ClassesRoot, kControlKey));
    EXPECT_FALSE(
        platform::com::ClassIdFromProgId(store, pdfwriter::control::CONTROL_PROG_ID).has_value());
}

TEST_F(ControlLibrary, CreationByProgIdLoadsTheRegisteredLibrary) {
    ASSERT_EQ(library_->RegisterServer(), platform::com::S_OK);
    platform::com::ComPtr<platform::com::IDispatch> control;
    ASSERT_EQ(platform::com::CreateInstanceByProgId(Store(), pdfwriter::control::CONTROL_PROG_ID,
                                                    platform::com::IID_IDispatch,
                                                    control.Receive()),
              platform::com::S_OK);
    // A live object keeps the library from unloading.
    EXPECT_EQ(library_->CanUnloadNow(), platform::com::S_FALSE);

    std::vector<platform::com::DispId> ids;
    ASSERT_EQ(control->GetIDsOfNames({"PaperHeight"}, ids), platform::com::S_OK);
    EXPECT_EQ(ids[0], pdfwriter::control::DISPID_PaperHeight);
    platform::com::Variant height;
    ASSERT_EQ(control->Invoke(ids[0], platform::com::PropertyGet, {}, &height, nullptr),
              platform::com::S_OK);
    EXPECT_EQ(height, platform::com::Variant::R4(842));

    platform::com::ComPtr<platform::com::IUnknown> sameObject;
    // The dispatch interface's own IID is also answered by the same object.
    EXPECT_EQ(control->QueryInterface(pdfwriter::control::DIID__DFolivex, sameObject.Receive()),
              platform::com::S_OK);
    sameObject.Reset();
    control.Reset();
    // Once both references are released, nothing holds the library and it may unload.
    EXPECT_EQ(library_->CanUnloadNow(), platform::com::S_OK);
}

// The property page is registered under its own ProgID. It has the caption "General", no controls,
// is never dirty, and accepts `Apply`.
TEST_F(ControlLibrary, ThePropertyPageIsCreatedByItsProgIdWithItsCaption) {
    ASSERT_EQ(library_->RegisterServer(), platform::com::S_OK);
    platform::com::ComPtr<platform::com::IPropertyPage> page;
    ASSERT_EQ(platform::com::CreateInstanceByProgId(Store(), pdfwriter::control::PROP_PAGE_PROG_ID,
                                                    platform::com::IID_IPropertyPage,
                                                    page.Receive()),
              platform::com::S_OK);
    platform::com::PropertyPageInfo info;
    ASSERT_EQ(page->GetPageInfo(info), platform::com::S_OK);
    EXPECT_EQ(info.title, "General");
    EXPECT_TRUE(info.controls.empty());
    EXPECT_EQ(page->IsPageDirty(), platform::com::S_FALSE);
    EXPECT_EQ(page->Apply(), platform::com::S_OK);
}

TEST_F(ControlLibrary, ClassObjectsAnswerOnlyForTheirClasses) {
    platform::com::ComPtr<platform::com::IClassFactory> factory;
    // The type library's ID is not a class, so no class object is given for it.
    EXPECT_EQ(library_->GetClassObject(pdfwriter::control::LIBID_FOLIVEXLib,
                                       platform::com::IID_IClassFactory, factory.Receive()),
              platform::com::CLASS_E_CLASSNOTAVAILABLE);
    ASSERT_EQ(library_->GetClassObject(pdfwriter::control::CLSID_Folivex,
                                       platform::com::IID_IClassFactory, factory.Receive()),
              platform::com::S_OK);
    platform::com::ComPtr<platform::com::IUnknown> object;
    // A non-null outer object asks for aggregation, which the factory refuses.
    EXPECT_EQ(
        factory->CreateInstance(factory.Get(), platform::com::IID_IDispatch, object.Receive()),
        platform::com::CLASS_E_NOAGGREGATION);
    // The factory does not hand out its own interface from `CreateInstance`. The out pointer stays
    // empty on failure.
    EXPECT_EQ(factory->CreateInstance(nullptr, platform::com::IID_IClassFactory, object.Receive()),
              platform::com::E_NOINTERFACE);
    EXPECT_FALSE(object);
    EXPECT_EQ(factory->LockServer(true), platform::com::S_OK);
    factory.Reset();
    EXPECT_EQ(library_->CanUnloadNow(), platform::com::S_FALSE); // locked
    ASSERT_EQ(library_->GetClassObject(pdfwriter::control::CLSID_Folivex,
                                       platform::com::IID_IClassFactory, factory.Receive()),
              platform::com::S_OK);
    // Unlocking through a new factory balances the earlier lock. With no factory or object left,
    // the library may unload.
    EXPECT_EQ(factory->LockServer(false), platform::com::S_OK);
    factory.Reset();
    EXPECT_EQ(library_->CanUnloadNow(), platform::com::S_OK);
}

// Each failure step names a different cause in the store: no ProgID, a malformed name, no class,
// and a registered path with no file.
TEST_F(ControlLibrary, CreationFailuresNameTheirCause) {
    KeyStore store = Store();
    platform::com::ComPtr<platform::com::IDispatch> control;
    EXPECT_EQ(platform::com::CreateInstanceByProgId(store, pdfwriter::control::CONTROL_PROG_ID,
                                                    platform::com::IID_IDispatch,
                                                    control.Receive()),
              platform::com::CO_E_CLASSSTRING);
    EXPECT_EQ(platform::com::CreateInstanceByProgId(store, "CLSID\\x", platform::com::IID_IDispatch,
                                                    control.Receive()),
              platform::com::CO_E_CLASSSTRING);
    EXPECT_EQ(platform::com::CreateInstance(store, pdfwriter::control::CLSID_Folivex,
                                            platform::com::IID_IDispatch, control.Receive()),
              platform::com::REGDB_E_CLASSNOTREG);
    // The path inside `config_` does not exist. The ProgID now resolves, but loading fails with
    // `CO_E_DLLNOTFOUND`.
    ASSERT_EQ(pdfwriter::control::RegisterFolivex(store, config_ / "gone" / "libfolivex.so"),
              platform::com::S_OK);
    EXPECT_EQ(platform::com::CreateInstanceByProgId(store, pdfwriter::control::CONTROL_PROG_ID,
                                                    platform::com::IID_IDispatch,
                                                    control.Receive()),
              platform::com::CO_E_DLLNOTFOUND);
    EXPECT_FALSE(control);
}

} // namespace

namespace {

// Every user loads what the machine's store names: a library there that others could have changed
// is refused with the reason, while the user's own registration, which stands above it, is theirs
// to make.
TEST(MachineRegistration, ALibraryOthersCouldChangeIsNotLoaded) {
    tests::support::TempDir dir;
    const auto open = dir / "open";
    std::filesystem::create_directories(open);
    // Gives the library's folder write permission for everyone, which is what makes the machine
    // entry refused.
    std::filesystem::permissions(open, std::filesystem::perms::all);
    const auto library = open / "libfolivex.so";
    std::filesystem::copy_file(BuiltLibrary(), library);
    KeyStore machine(dir / "machine");
    ASSERT_EQ(pdfwriter::control::RegisterFolivex(machine, library), platform::com::S_OK);
    // The store itself as a package leaves it, so that it is read at all.
    std::filesystem::permissions(dir / "machine", std::filesystem::perms(0755));
    std::filesystem::permissions(dir / "machine/classes_root.hive", std::filesystem::perms(0644));

    // The user part is given first and the machine part second. A user registration, when present,
    // takes precedence over the machine one.
    KeyStore store(dir / "user", dir / "machine");
    platform::com::ComPtr<platform::com::IDispatch> control;
    std::string refusal;
    EXPECT_EQ(platform::com::CreateInstanceByProgId(store, pdfwriter::control::CONTROL_PROG_ID,
                                                    platform::com::IID_IDispatch, control.Receive(),
                                                    &refusal),
              platform::com::E_ACCESSDENIED);
    // The refusal names both the library and the folder that makes it unsafe to load.
    EXPECT_EQ(refusal, "the library " + library.string() +
                           " registered for every user is not loaded: " + open.string() +
                           " is writable by other users");
    EXPECT_FALSE(control);

    KeyStore own(dir / "user");
    // The user registration points at the built library in its own location, and it shadows the
    // refused machine entry.
    ASSERT_EQ(pdfwriter::control::RegisterFolivex(own, BuiltLibrary()), platform::com::S_OK);
    // Cleared so that an empty string afterwards shows that no refusal was written.
    refusal.clear();
    EXPECT_EQ(platform::com::CreateInstanceByProgId(store, pdfwriter::control::CONTROL_PROG_ID,
                                                    platform::com::IID_IDispatch, control.Receive(),
                                                    &refusal),
              platform::com::S_OK);
    EXPECT_TRUE(control);
    EXPECT_EQ(refusal, "");
}

} // namespace
