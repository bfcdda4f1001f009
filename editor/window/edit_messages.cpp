/*
 * Produces the user-facing texts of the editing commands, naming each file relative to the program
 * folder through FileText. NotWrittenText maps a RewriteStatus to a reason. For a missing file or
 * a write failure, it prefers the concrete obstacle that WriteObstacleText finds on disk over a
 * generic sentence. The filesystem probes use the error_code overloads, so they never throw. A
 * path whose status cannot be read counts as neither a folder nor something else.
 */
#include "edit_messages.h"

#include <QDir>

#include "procedure_file.h"
#include "text_codec.h"

namespace vantrel {
namespace {

// On an error, is_directory returns false, so an unreadable path is not reported as a folder.
bool IsFolder(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

// A missing path or a status error yields a status for which exists() is false, so only a present
// non-folder counts.
bool IsSomethingButAFolder(const std::filesystem::path& path) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace

std::optional<QString> WriteObstacleText(const std::filesystem::path& programFolder,
                                         const std::filesystem::path& file) {
    const QString name = FileText(programFolder, file);
    // Only the first obstacle found is reported, checked in this order: a folder at the file's own
    // place, a file at its folder's place, then a folder at the temporary file's place.
    if (IsFolder(file)) {
        return name + " is a folder, not a procedure file.";
    }
    if (IsSomethingButAFolder(file.parent_path())) {
        return FileText(programFolder, file.parent_path()) + " is a file, not a folder, so " +
               name + " cannot be in it.";
    }
    // This is the temporary path the message says the new content goes to first.
    const std::filesystem::path temporary = SiblingWithExtension(file, ".tmp");
    if (IsFolder(temporary)) {
        return "The new content is written to " + FileText(programFolder, temporary) +
               " first, and a folder of that name is in the way. " + name +
               " keeps its former content.";
    }
    return std::nullopt;
}

// Texts are checked in order and the first offending text decides. Within a text, "|" is checked
// before "@", so "A@B|C" reports "|". An empty list gives no problem.
std::optional<QString> RecordFieldProblem(std::initializer_list<QString> texts, bool nameOrRunway) {
    for (const QString& text : texts) {
        if (text.contains('|')) {
            return QString(
                "The character \"|\" cannot be used here: it separates the fields of the "
                "procedure files.");
        }
        if (nameOrRunway && text.contains('@')) {
            return QString(
                "The character \"@\" cannot be used in a name or runway: it separates the name "
                "from the runway in the procedure lists.");
        }
    }
    return std::nullopt;
}

// The relative path is computed purely lexically: a file outside the program folder gives a "..\"
// path, and a different root gives an empty text. Windows shows "sid\LHBP.txt".
QString FileText(const std::filesystem::path& programFolder, const std::filesystem::path& file) {
    return QDir::toNativeSeparators(FromPath(file.lexically_relative(programFolder)));
}

QString NotWrittenText(RewriteStatus status, const std::filesystem::path& programFolder,
                       ProcedureKind kind, std::string_view airport) {
    // The file is located again from the kind and airport so the message names the path on disk.
    const std::filesystem::path path = FindProcedureFile(programFolder, kind, airport);
    const QString file = FileText(programFolder, path);
    QString reason;
    switch (status) {
        case RewriteStatus::FileMissing:
            // For a missing file, a folder or file in the way explains more than "cannot be
            // opened".
            reason = WriteObstacleText(programFolder, path)
                         .value_or("The file " + file + " cannot be opened.");
            break;
        case RewriteStatus::ProcedureNotFound:
            reason = "The procedure is not in " + file + " any more.";
            break;
        // Line feeds alone make the file read as one line, so the message sends the user to the
        // repair command first.
        case RewriteStatus::BareLineFeed:
            reason = "The file " + file +
                     " has lines that end with a line feed alone, which Vantrel reads as one "
                     "long line, so it is not changed: repair it with \"Fix Selected\" in the "
                     "airport's menu, then make the change again.";
            break;
        case RewriteStatus::ReadOnly:
            reason = ReadOnlyText(file);
            break;
        case RewriteStatus::FileError:
        // These statuses share the write-failure reason, again preferring a visible obstacle.
        case RewriteStatus::Done:
            reason = WriteObstacleText(programFolder, path)
                         .value_or("The file " + file +
                                   " could not be written; it keeps its former content.");
            break;
    }
    // The fixed first line and the reason are separated by a CRLF line break.
    return "The change was not written.\r\n" + reason;
}

QString NotSelectedText(const ShownProcedure& shown) {
    return "The change was not written.\r\nThe legs shown are those of the " +
           QString(shown.kind == ProcedureKind::Sid ? "SID " : "STAR ") + ToQt(shown.entry) +
           " of " + ToQt(shown.airport) +
           ", which is not selected in its list any more: select it again and repeat the change.";
}

QString NoProcedureShownText() {
    return "Select a SID or STAR first: new legs are added to the procedure shown.";
}

QString LineFeedsAloneText(const QStringList& files) {
    // Two files read "sid\A.txt and star\A.txt have"; a single file takes "has".
    return files.join(" and ") + (files.size() > 1 ? " have" : " has") +
           " lines that end with a line feed alone: not every procedure may be listed, and no "
           "change is written until \"Fix Selected\" in the airport's menu repairs the line ends.";
}

QString ListsNotReadText(const QStringList& files) {
    QStringList lines;
    for (const QString& file : files) {
        // Each file gets its own line, joined by CRLF; an empty list gives an empty text.
        lines << "The file " + file + " cannot be read; the procedures in it are not listed.";
    }
    return lines.join("\r\n");
}

QString LegsNotReadText(const QString& file, const QString& entry) {
    return "The file " + file + " cannot be read; the legs of " + entry + " are not shown.";
}

QString FolderNotReadText(const QString& folder) {
    return "The folder " + folder + " cannot be read; the airports of its files are not listed.";
}

QString AirportNotDeletedText(const QString& airport, const QString& file, const QString& reason) {
    // The reason is placed mid-sentence and followed by ".", so it should not end in a period
    // itself.
    return "The airport " + airport + " was not deleted:\r\n" + file +
           " could not be deleted: " + reason + ".\r\nIts files are as they were.";
}

QString ReadOnlyText(const QString& file) {
    return "The file " + file + " is read-only, so it is not changed.";
}

QString CacheNotDeletedText() {
    return "The search cache cache.dat could not be deleted; searches still read it.";
}

}  // namespace vantrel
