// Fatal error texts in both languages, the DirectX version and its gate, and the system report.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/log.h"
#include "frame/fatal.h"
#include "frame/sysreport.h"
#include "platform/fake_platform.h"
#include "platform/sys.h"
#include "support/test_support.h"

// Formatting functions are compared with tables of exact strings, while the error box and the
// report run against a fake platform and a captured log. Globals tie the parts together: the
// report stores the machine's language and DirectX version, the error display takes its language
// from the first, and the gate is asked about the second. A test that depends on one of these
// globals therefore sets it first. The Hungarian texts hold one byte per accented letter, so the
// UTF-8 machine strings must be converted on their way to the log.
TEST(FatalError, TextsInBothLanguages) {
  const struct {
    int Code;
    uint16_t Language;
    const char* Title;
    const char* Text;
    // clang-format off
  } cases[] = {
      {1002, LANGUAGE_HUNGARIAN, "Hiba!",
       "A program fut\xE1sa sor\xE1n v\xE9gzetes hiba t\xF6rt\xE9nt!\nHibak\xF3"
       "d: 1002\nHiba le\xEDr\xE1sa: CreateWindow"},
      {1104, LANGUAGE_HUNGARIAN, "Hiba!",
       "A program fut\xE1sa sor\xE1n v\xE9gzetes hiba t\xF6rt\xE9nt!\nHibak\xF3"
       "d: 1104\nHiba le\xEDr\xE1sa: A Direct3D eszk\xF6z l\xE9trehoz\xE1sa sikertelen."},
      {1104, 1033, "Error!", "Critical Error!\nError Code: 1104\nText: CreateDevice"},
      {1103, 2057, "Error!",
       "Critical Error!\nError Code: 1103\nText: Can't find any supported display mode."},
      {101, 0, "Error!",
       "Critical Error!\nError Code: 101\nText: No required DirectX version installed!\n"
       "Please install a newer version of DirectX,\nand try to run the program again!"},
      {101, LANGUAGE_HUNGARIAN, "Hiba!",
       "A program fut\xE1sa sor\xE1n v\xE9gzetes hiba t\xF6rt\xE9nt!\nHibak\xF3"
       "d: 101\nHiba le\xEDr\xE1sa: R\xE9gi DirectX verzi\xF3!\nAz \xD6n sz\xE1m\xEDt\xF3g\xE9p\xE9n "
       "a DirectX egy r\xE9gebbi verzi\xF3ja tal\xE1lhat\xF3.\nK\xE9rem, install\xE1lja fel a "
       "DirectX \xFAjabb verzi\xF3j\xE1t, majd ezut\xE1n\npr\xF3" "b\xE1lja meg ism\xE9telten "
       "futtatni a programot!"},
      {7, 1033, "Error!", "Critical Error!\nError Code: 7\nText: Unknown error."},
      {7, LANGUAGE_HUNGARIAN, "Hiba!",
       "A program fut\xE1sa sor\xE1n v\xE9gzetes hiba t\xF6rt\xE9nt!\nHibak\xF3"
       "d: 7\nHiba le\xEDr\xE1sa: Ismeretlen hiba."},
  };
  // clang-format on
  for (const auto& c : cases) {
    // The longest row, code 101 in Hungarian, stays under 300 bytes, so a mismatch here is not
    // caused by truncation.
    char title[16], text[512];
    FatalErrorMessage(c.Code, c.Language, title, sizeof title, text, sizeof text);
    EXPECT_STREQ(title, c.Title) << c.Code;
    EXPECT_STREQ(text, c.Text) << c.Code;
  }
}

TEST(FatalError, ShownAndFramedInTheLog) {
  InstallFakePlatform();
  gUserLanguageId = 0;  // before the report: English
  FatalError(1001);     // no log open yet: only the box
  EXPECT_EQ(gFake.ErrorBoxCount, 1);
  EXPECT_STREQ(gFake.ErrorBoxTitle, "Error!");
  {
    CapturedLog log;
    FatalError(1102);
    std::string text = log.Text();
    // The second search starts at this position, which proves the order of header, bracket,
    // message and closing line. Whatever stands inside the brackets is skipped, so the test does
    // not depend on its value.
    size_t at = text.find("\n*** Kritikus hiba! ***\n[");
    ASSERT_NE(at, std::string::npos) << text;
    EXPECT_NE(text.find("] Critical Error!\nError Code: 1102\nText: GetAdapterDisplayMode"
                        "\n**********************\n",
                        at),
              std::string::npos)
        << text;
  }
  // The count rises with an open log too: the log entry is added to the box and does not replace
  // it.
  EXPECT_EQ(gFake.ErrorBoxCount, 2);
  RestorePlatform();
}

TEST(DirectXVersion, EncodingTextAndGate) {
  const struct {
    int Major, Minor;
    char Letter;
    // Major sits above bit 16, minor in bits 8 to 15 and the letter, counted from a = 1, in the
    // low byte: 9.0c gives 0x00090003. Encoded numbers therefore sort in version order.
    uint32_t Number;
    const char* Text;
    // The rows put the limit between 7.0a and 8.0; version zero fails as well.
    bool Enough;
    // clang-format off
  } cases[] = {
      {9, 0, 'c', 0x00090003, "9.0c", true},
      {8, 1, 'b', 0x00080102, "8.1b", true},
      {8, 1, 0, 0x00080100, "8.1", true},
      {8, 0, 0, 0x00080000, "8.0", true},
      {7, 0, 'A', 0x00070001, "7.0a", false},
      {0, 0, 0, 0, "0.0", false},
  };
  // clang-format on
  for (const auto& c : cases) {
    uint32_t number = EncodeDirectXVersion(c.Major, c.Minor, c.Letter);
    EXPECT_EQ(number, c.Number);
    char text[DIRECTX_TEXT_SIZE];
    // The text is rebuilt from the number alone, so an upper case letter comes back in lower case:
    // 'A' is stored as 1 and printed as "a".
    DirectXVersionText(number, text);
    EXPECT_STREQ(text, c.Text);
    EXPECT_EQ(DirectXVersionSufficient(number), c.Enough) << c.Text;
  }
}

static SystemInfo Machine() {
  SystemInfo m{};
  snprintf(m.Manufacturer, sizeof m.Manufacturer, "Gy\xC3\xA1rt\xC3\xB3 Kft.");  // UTF-8
  snprintf(m.Model, sizeof m.Model, "X1");
  snprintf(m.Processor, sizeof m.Processor, "CPU 3000");
  m.ProcessorCount = 4;
  // One byte short of 1024 MB. The report is expected to say 1024, whereas a plain division by
  // 1048576 would cut it to 1023.
  m.TotalMemoryBytes = 1024ull * 1048576 - 1;
  snprintf(m.OsName, sizeof m.OsName, "Linux 6.1.0-18-amd64");
  snprintf(m.OsExtra, sizeof m.OsExtra, "Debian GNU/Linux 12 (bookworm)");
  m.LanguageId = LANGUAGE_HUNGARIAN;
  m.DirectXDetected = true;
  m.DirectXMajor = 8;
  m.DirectXMinor = 1;
  return m;
}

// Each call opens its own log, so the returned text holds a single report and two reports in one
// test cannot be confused.
static std::string Report(const SystemInfo& m) {
  CapturedLog log;
  WriteSystemReportFor(&m);
  return log.Text();
}

TEST(SystemReport, Lines) {
  snprintf(gUserFolder, sizeof gUserFolder, "/home/ann/.local/share/orbelune/");
  std::string text = Report(Machine());
  // Cleared once the report is written, so that the folder does not carry over into later tests.
  gUserFolder[0] = '\0';
  EXPECT_NE(text.find("\n--- Rendszerinfom\xE1"
                      "ci\xF3k\n\n"
                      " Gy\xE1rt\xF3: [Gy\xE1rt\xF3 Kft.]\n"
                      " Modell: [X1]\n"
                      " Processzor: [CPU 3000]\n"
                      " Fizikai processzorok sz\xE1ma: 4\n"
                      " Fizikai mem\xF3ria: 1024 MB\n"
                      " Oper\xE1"
                      "ci\xF3s rendszer: Linux 6.1.0-18-amd64 - Debian GNU/Linux 12 (bookworm)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find(" UserProfile: /home/ann/.local/share/orbelune/\n"), std::string::npos);
  EXPECT_NE(text.find(" Alap\xE9rtelmezett nyelv: magyar\n DirectX verzi\xF3: 8.1\n"), std::string::npos);
  // Besides writing lines, the report publishes what it found in globals; the version is stored in
  // its encoded form, 8.1 as 0x00080100.
  EXPECT_EQ(gUserLanguageId, LANGUAGE_HUNGARIAN);
  EXPECT_EQ(gDirectXVersion, 0x00080100u);
  EXPECT_EQ(gProcessorCount, 4);
}

TEST(SystemReport, EdgeCases) {
  SystemInfo m = Machine();
  // This is 2^32, which needs the 64-bit literal. The report does not print the 4 GB but stops at
  // its "2 GB or more" wording.
  m.TotalMemoryBytes = 4096ull * 1048576;
  m.LanguageId = 1031;
  m.OsName[0] = '\0';  // no name from the platform: the version table
  m.OsMajor = 5;
  m.OsMinor = 1;
  snprintf(m.OsExtra, sizeof m.OsExtra, "Service Pack 2");
  // Detected with version 0.0 is reported as not installed; the second report below differs in the
  // flag and gets the "unknown version" line instead.
  m.DirectXMajor = m.DirectXMinor = 0;
  std::string text = Report(m);
  EXPECT_NE(text.find(" Fizikai mem\xF3ria: 2 GB (vagy t\xF6"
                      "bb)\n"),
            std::string::npos);
  EXPECT_NE(text.find(" Oper\xE1"
                      "ci\xF3s rendszer: MS Windows XP - Service Pack 2\n"),
            std::string::npos);
  EXPECT_NE(text.find(" Alap\xE9rtelmezett nyelv: 1031\n"), std::string::npos);
  EXPECT_NE(text.find("*** Nincs DirectX install\xE1lva!\n"), std::string::npos) << text;
  EXPECT_FALSE(DirectXVersionSufficient(gDirectXVersion));

  m.DirectXDetected = false;
  // The name is still empty from above. 5.1 was found in the table as XP, but 10.0 is expected as
  // plain numbers, and without extra text the " - " separator goes too.
  m.OsMajor = 10;
  m.OsMinor = 0;
  m.OsExtra[0] = '\0';
  text = Report(m);
  EXPECT_NE(text.find("* Ismeretlen DirectX verzi\xF3! (0)\n"), std::string::npos);
  EXPECT_NE(text.find(" Oper\xE1"
                      "ci\xF3s rendszer: MS Windows 10.0\n"),
            std::string::npos);
}

TEST(SystemReport, ThisMachine) {
  SystemInfo m{};
  SysGetMachineInfo(&m);
  EXPECT_GT(m.ProcessorCount, 0);
  EXPECT_GT(m.TotalMemoryBytes, 0u);
  // A search from position 0 backwards can match only at the start, so this is a prefix test.
  EXPECT_EQ(std::string(m.OsName).rfind("Linux ", 0), 0u) << m.OsName;
}
