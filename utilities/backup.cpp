// The backup job: the year, the prompt for a medium, the drive and medium tests in
// the order a: before b:, and the copy with its two ends.
#include "utilities/backup.h"

#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/cp437.h"
#include "core/calendar.h"
#include "core/fieldtext.h"
#include "core/settings.h"
#include "core/sharing.h"
#include "files/filecopy.h"
#include "files/removable.h"
#include "ui/lineedit.h"
#include "ui/messages.h"
#include "ui/notice.h"
#include "ui/screen.h"
#include "ui/validate.h"
#include "utilities/drives.h"

namespace {

constexpr int yearRow = 17, yearColumn = 45, yearWidth = 4;
constexpr int noDrive = -1;
// The end tone of a successful backup.
constexpr Tone backupDoneTone{220, 400};

// Ends the job after a message: the user reads it and presses a key.
void stopWith(std::string_view message) {
    showMessage(message, MessagePlace::bottom);
    getKey();
}

void drawYearBox() {
    clearTitleBar();
    clearTextArea();
    putText(1, 19, "J a h r e s d a t e i   s i c h e r n"_cp, colours.title);
    drawBox(15, 28, 22, 4, 0, colours.box);
    putText(16, 30, "Jahresdatei sichern", colours.box);
    putText(yearRow, 30, "Jahr:", colours.box);
    putText(yearRow, yearColumn, dates.currentYear, colours.text);
}

// 0 when the typed year is valid and its annual file exists (the file name is then
// set); 1 after the message.
int checkYear(char* text) {
    if (isBlankText(text)) {
        std::memcpy(text, dates.currentYear, yearWidth);
        putText(yearRow, yearColumn, dates.currentYear, colours.menu);
    }
    if (validatePositiveInteger(text, EmptyInput::refused) != 0 || validateYear(text) != 0) return 1;
    paintAttribute(yearRow, yearColumn, yearWidth, colours.input);
    setReportYear(text);
    if (openAnnualFileForReading() != 0) return 1;
    closeDataFile(0);
    return 0;
}

// False when Esc ended the job.
bool askYear() {
    for (;;) {
        const int key = inputField(yearRow, yearColumn, yearWidth);
        if (key == fieldKey::escape) return false;
        if (key == fieldKey::enter && checkYear(lineEdit.inputBuffer) == 0) return true;
    }
}

// False when Esc ended the job.
bool waitForMedium() {
    showNotice({.row = 10, .column = 10, .width = 58, .colour = colours.box},
               {{11, 12, "Diskette in Laufwerk a: oder b: einlegen, Taste drücken"_cp}});
    return keyState.lastKey != key::escape;
}

// The first drive that holds a medium, or noDrive.
int readyDrive(const DriveDirectories& drives) {
    for (int drive = 0; drive < driveCount; ++drive)
        if (platform::mediumState(drives.directory[drive]) != platform::MediumState::absent) return drive;
    return noDrive;
}

// True when the medium can take the copy; otherwise its message was shown.
bool mediumWritable(const std::string& directory) {
    switch (platform::mediumState(directory)) {
    case platform::MediumState::writable: return true;
    case platform::MediumState::unusable: stopWith("Diskette nicht formatiert, Taste drücken"_cp); return false;
    default: stopWith("Diskette schreibgeschützt, Taste drücken"_cp); return false;
    }
}

void copyToDrive(int drive, const std::string& directory) {
    drawNotice({.row = 8, .column = 8, .width = 35, .colour = colours.box},
               {{9, 10, "Jahresdatei wird in    gesichert"}, {9, 30, driveText(drive)}});
    blankClock(colours.box);
    platform::presentScreen();
    char name[10];
    dataFileName(reportYear.extension, name);
    const std::string target = directory + "/" + name;
    const std::string temporary = target + ".neu";
    // The copy is of one state of the file: no other program changes it meanwhile.
    if (!lockAnnualFiles(AnnualAccess::reading)) return;
    const bool copied = platform::copyFileSafely(name, temporary.c_str(), target.c_str());
    unlockAnnualFiles();
    if (!copied) {
        stopWith("Zu wenig Platz auf Sicherungsdiskette, Taste drücken"_cp);
        return;
    }
    showNotice({.row = 9, .column = 10, .width = 49, .colour = colours.menu, .tone = backupDoneTone},
               {{10, 12, "Jahresdatei ist in    gesichert, Taste drücken"_cp}, {10, 31, driveText(drive)}});
}

}  // namespace

void backupAnnualFile() {
    drawYearBox();
    if (!askYear() || !waitForMedium()) return;
    const DriveDirectories drives = findDriveDirectories();
    const int drive = readyDrive(drives);
    if (drive == noDrive) {
        stopWith("Kein Laufwerk bereit, Taste drücken"_cp);
        return;
    }
    if (mediumWritable(drives.directory[drive])) copyToDrive(drive, drives.directory[drive]);
}
