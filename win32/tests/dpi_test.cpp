#include "win32/tests/window_fixture.h"

#include <string>

namespace {

constexpr DWORD HighDpi = 144;

// Sets the system's resolution for the processes started from now on, as a user does in the
// display settings, and sets it back when it goes.
class TSystemDpi {
public:
    explicit TSystemDpi(DWORD Dpi) {
        RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                        KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &Desktop, nullptr);
        DWORD Size = sizeof(Before);
        HadOne = RegQueryValueExW(Desktop, L"LogPixels", nullptr, nullptr,
                                  reinterpret_cast<BYTE*>(&Before), &Size) == ERROR_SUCCESS;
        Set(Dpi);
    }
    ~TSystemDpi() {
        if (HadOne) {
            Set(Before);
        } else {
            RegDeleteValueW(Desktop, L"LogPixels");
        }
        RegCloseKey(Desktop);
    }
    TSystemDpi(const TSystemDpi&) = delete;
    TSystemDpi& operator=(const TSystemDpi&) = delete;

private:
    void Set(DWORD Dpi) {
        RegSetValueExW(Desktop, L"LogPixels", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&Dpi),
                       sizeof(Dpi));
    }

    HKEY Desktop = nullptr;
    DWORD Before = 0;
    bool HadOne = false;
};

// The layout's tests again, in a process of their own that opens its windows on a system set to
// 144 dpi: a process reads the system's resolution as it starts.
TEST(TLayoutAtHighDpiTest, TheLayoutHoldsAt144Dpi) {
    std::wstring Self(MAX_PATH, L'\0');
    Self.resize(GetModuleFileNameW(nullptr, Self.data(), MAX_PATH));
    std::wstring CommandLine = L"\"" + Self + L"\" --gtest_filter=TLayoutTest.*";
    STARTUPINFOW Startup{};
    Startup.cb = sizeof(Startup);
    PROCESS_INFORMATION Process{};
    DWORD ExitCode = 1;
    {
        const TSystemDpi Setting(HighDpi);
        SetEnvironmentVariableW(L"ARDOISINE_TEST_DPI", std::to_wstring(HighDpi).c_str());
        const bool Started = CreateProcessW(nullptr, CommandLine.data(), nullptr, nullptr, FALSE, 0,
                                            nullptr, nullptr, &Startup, &Process) != FALSE;
        SetEnvironmentVariableW(L"ARDOISINE_TEST_DPI", nullptr);
        ASSERT_TRUE(Started);
        WaitForSingleObject(Process.hProcess, 50000);
    }
    GetExitCodeProcess(Process.hProcess, &ExitCode);
    CloseHandle(Process.hThread);
    CloseHandle(Process.hProcess);
    EXPECT_EQ(ExitCode, 0U) << "the layout's tests failed at " << HighDpi << " dpi: see above";
}

} // namespace
