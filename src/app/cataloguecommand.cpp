// SPDX-License-Identifier: GPL-3.0-or-later
#include "command.h"
#include "exitstatus.h"

#include "core/cataloguecheck.h"
#include "core/dataplaces.h"
#include "core/printable.h"
#include "core/runerror.h"
#include "core/wholefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

#include <filesystem>

namespace clubdraw {

namespace {

// Makes the folder and those above it; the reason it cannot, or empty.
QString madeFolder(const QString& folder) {
    // The error_code overload of create_directories reports failure in `error` instead of
    // throwing. A folder that already exists gives no error, so the result is empty.
    std::error_code error;
    // The path goes through UTF-16, so folder names outside the local 8-bit code page survive.
    std::filesystem::create_directories(std::filesystem::path(folder.toStdU16String()), error);
    return error ? QString::fromLocal8Bit(error.message()) : QString();
}

// What the catalogue command is asked for.
struct CatalogueOptions {
    // copy, force and where match --copy, --force and --where. readOptions allows at most one of
    // copy and where, and force only with copy.
    bool copy = false;
    bool force = false;
    bool where = false;
};

// `clubdraw catalogue [--copy [--force]]`: where the catalogue in use is,
// and a copy of it for the user to edit.
class CatalogueCommand final : public CommandWith<CatalogueOptions> {
    Q_DECLARE_TR_FUNCTIONS(CatalogueCommand)

public:
    // name(), synopsis() and summary() are what the command list and help show for this command.
    QString name() const override { return QStringLiteral("catalogue"); }
    QString synopsis() const override { return QStringLiteral("catalogue [--copy | --where]"); }
    QString summary() const override {
        return tr("show the catalogue in use, or make your own copy");
    }

    // Only the description differs per platform, naming the same five places in the same order.
    void describe(QCommandLineParser& parser) const override {
        // The places are the system's own, as catalogueCandidates() finds them.
#ifdef Q_OS_WIN
        parser.setApplicationDescription(
            tr("Prints the path of the catalogue in use: the first kortliste_eng.txt found\n"
               "  1. as given with --catalogue FILE;\n"
               "  2. beside the program;\n"
               "  3. in your data folder, %LOCALAPPDATA%\\clubdraw;\n"
               "  4. in the system's, %ProgramData%\\clubdraw (and the clubdraw and\n"
               "     data\\clubdraw folders in the program's folder);\n"
               "  5. in ..\\share\\clubdraw beside the program's folder, where the installer\n"
               "     puts it.\n"
               "--copy puts a copy of it in your data folder, to edit; from then on the window\n"
               "and every command read your copy.\n"
               "A copy with clubdraw.portable beside clubdraw.exe keeps all it writes in the\n"
               "clubdraw-data folder beside it, which then stands for your data folder.\n"
               "--where shows where each file is read and written."));
#else
        parser.setApplicationDescription(
            tr("Prints the path of the catalogue in use: the first kortliste_eng.txt found\n"
               "  1. as given with --catalogue FILE;\n"
               "  2. beside the program;\n"
               "  3. in your data folder, $XDG_DATA_HOME/clubdraw (~/.local/share/clubdraw);\n"
               "  4. in the system's, $XDG_DATA_DIRS/*/clubdraw (/usr/local/share/clubdraw,\n"
               "     then /usr/share/clubdraw);\n"
               "  5. in ../share/clubdraw beside the program's folder.\n"
               "--copy puts a copy of it in your data folder, to edit; from then on the window\n"
               "and every command read your copy.\n"
               "A copy with clubdraw.portable beside the program keeps all it writes in the\n"
               "clubdraw-data folder beside it, which then stands for your data folder.\n"
               "--where shows where each file is read and written."));
#endif
        parser.addOptions(
            {described(m_copy,
                       tr("Copy the catalogue in use into your data folder and print the copy's "
                          "path.")),
             described(m_force,
                       tr("With --copy: replace a copy you already have (your edits are lost).")),
             described(m_where, tr("Show where the catalogue, your settings and your lists "
                                   "are."))});
    }

    // The command's own name is its one positional argument.
    std::vector<PositionalArgument> positionalArguments() const override {
        return {{name(), tr("Show or copy the catalogue."), {}}};
    }

protected:
    // The options come from the parsed command line. A combination it refuses is reported as wrong
    // arguments and yields nothing.
    std::optional<CatalogueOptions> readOptions(const Invocation& invocation,
                                                const Console& console) const override {
        const CatalogueOptions options{invocation.parsed.isSet(m_copy),
                                       invocation.parsed.isSet(m_force),
                                       invocation.parsed.isSet(m_where)};
        // --force with --where is refused here too, since --force needs --copy.
        if (options.force && !options.copy) {
            console.wrongArguments(tr("--force goes with --copy"));
            return std::nullopt;
        }
        if (options.where && options.copy) {
            console.wrongArguments(tr("--where and --copy go one at a time"));
            return std::nullopt;
        }
        return options;
    }

    // --copy is tried before --where, though readOptions never lets both through. With neither,
    // only the path in use is printed.
    int act(const CatalogueOptions& options, const CommonArguments& common,
            const Console& console) const override {
        if (options.copy)
            return copyCatalogue(common, options.force, console);
        if (options.where)
            return showPlaces(common, console);
        // A catalogue that is not regular is reported by the call itself, so the command only
        // returns failure.
        const std::optional<CatalogueFile> inUse = regularCatalogueFileOrReport(common, console);
        if (!inUse)
            return exitStatus::failure;
        console.out() << printable(shownPath(inUse->path)) << '\n';
        return exitStatus::success;
    }

private:
    // The target's folder is named before anything else. If it cannot be named, nothing is read or
    // written.
    int copyCatalogue(const CommonArguments& common, bool force, const Console& console) const {
        QString target;
        try {
            target = DataPlaces(common.programFolder).pathOf(DataFile::CatalogueCopy);
        } catch (const RunError& error) {
            return console.failure(tr("%1; nothing copied").arg(error.oneLine()));
        }
        // --force may replace a broken copy of one's own, so it takes the
        // copy as it lies; without it, a broken copy is the error to report.
        const std::optional<CatalogueFile> inUse =
            force ? cataloguePlaceOrReport(common, console)
                  : regularCatalogueFileOrReport(common, console);
        // With neither a catalogue in use nor its place found, the failure has already been
        // reported.
        if (!inUse)
            return exitStatus::failure;
        // Copying the file beside the program would make a copy that is never read, since that
        // file comes first.
        if (inUse->origin == CatalogueOrigin::BesideProgram)
            return console.failure(tr("the catalogue in use, %1, lies beside the program "
                                      "and is the one to edit; nothing copied")
                                       .arg(shownPath(inUse->path)));
        // Only the catalogue beside the program comes before one's own copy.
        if (const QString beside = besideProgram(common.programFolder); !beside.isEmpty())
            return console.failure(tr("%1 lies beside the program and is read before your own "
                                      "copy, so a copy would never be used; edit that file "
                                      "instead; nothing copied")
                                       .arg(shownPath(beside)));
        // `existing` is looked at once, before any write, and serves both the guard against
        // replacing and the link handling below.
        const QFileInfo existing(target);
        QString source = inUse->path;
        // The copy in use is one's own, so copying it onto itself would change nothing. With
        // --force the installed catalogue becomes the source instead.
        if (inUse->origin == CatalogueOrigin::UserData) {
            // A fresh copy over one's own copy starts again from the
            // catalogue installed with the program.
            if (!force)
                return console.failure(tr("%1 is already your own copy and the one in "
                                          "use; edit it, or add --force to replace it "
                                          "with the installed catalogue")
                                           .arg(shownPath(target)));
            // The installed catalogue is the first system candidate that is a regular file. None
            // means there is nothing to start again from.
            source = installedCatalogue(common.programFolder);
            if (source.isEmpty())
                return console.failure(
                    tr("no installed catalogue to replace %1 with").arg(shownPath(target)));
        } else if ((existing.exists() || existing.isSymLink()) && !force) {
            return console.failure(tr("%1 already exists; add --force to replace it "
                                      "(your edits in it are lost)")
                                       .arg(shownPath(target)));
        }

        // A copy that links elsewhere is replaced where it really lies, and
        // that file is named; a link to nothing may be a medium not mounted.
        QString written = target;
        // Only a link at the target itself is followed; a plain file is written in place.
        if (existing.isSymLink()) {
            if (isLinkLoop(target))
                return console.failure(tr("%1 is a link that leads round in a loop; remove the "
                                          "link; nothing copied")
                                           .arg(shownPath(target)));
            if (!existing.exists())
                return console.failure(
                    tr("%1 is a link to %2, which is missing; mount it or "
                       "remove the link; nothing copied")
                        .arg(shownPath(target), shownPath(existing.symLinkTarget())));
            // The canonical path resolves every link, so the file written and the path printed are
            // the file that really changes.
            written = existing.canonicalFilePath();
            if (!QFileInfo(written).isFile())
                return console.failure(tr("%1 is a link to %2, which is not a regular file; "
                                          "remove the link; nothing copied")
                                           .arg(shownPath(target), shownPath(written)));
        }
        // Something at the target that is not a file, such as a folder, is refused, however
        // --force is set.
        if (QFileInfo::exists(written) && !QFileInfo(written).isFile())
            return console.failure(
                tr("%1 is not a regular file; remove it; nothing copied").arg(shownPath(written)));

        QByteArray bytes;
        try {
            // The source is read with readCappedFile. Any RunError it throws is reported with
            // nothing copied.
            bytes = readCappedFile(source);
        } catch (const RunError& error) {
            return console.failure(error.oneLine());
        }
        // A copy that loads no clubs would stop every later draw.
        if (const QString why = firstError(checkCatalogue(QByteArrayView(bytes)), source);
            !why.isEmpty())
            return console.failure(tr("%1; nothing copied").arg(why));
        // The folder is made only after every check has passed, so a refused copy makes no folder.
        const QString folder = QFileInfo(written).absolutePath();
        if (const QString why = madeFolder(folder); !why.isEmpty())
            return console.failure(
                tr("cannot make the folder %1: %2; nothing copied").arg(shownPath(folder), why));
        // Written whole or not at all: a failed copy never leaves half a catalogue.
        try {
            writeWholeFile(written, QByteArrayView(bytes));
        } catch (const RunError& error) {
            return console.failure(tr("%1; nothing copied").arg(error.oneLine()));
        }
        // The path printed is where the bytes went, which differs from the target when the target
        // is a link.
        console.out() << printable(shownPath(written)) << '\n';
        return exitStatus::success;
    }

    // One line a file, "what: path"; a place that cannot be named says why.
    int showPlaces(const CommonArguments& common, const Console& console) const {
        // Reading places.pathOf can throw per file. Each line is tried on its own, so one place
        // that cannot be named does not hide the rest.
        const DataPlaces places(common.programFolder);
        const auto line = [&console](const QString& what, const QString& where) {
            console.out() << printable(what + QStringLiteral(": ") + where) << '\n';
        };
        QString catalogue;
        try {
            // A given --catalogue counts here as it does elsewhere. When none is found, the line
            // says so and the command still succeeds.
            catalogue =
                shownPath(findCataloguePlace(common.programFolder, common.givenCatalogue).path);
        } catch (const RunError&) {
            catalogue = tr("none found");
        }
        line(tr("catalogue in use"), catalogue);
        // A portable copy names its data folder; otherwise the line reads "no".
        line(tr("portable"), places.isPortable() ? shownPath(places.portableFolder()) : tr("no"));
        const struct {
            DataFile file;
            QString what;
        } files[] = {
            {DataFile::Settings, tr("settings")},
            {DataFile::LeftOutList, tr("clubs left out")},
            {DataFile::History, tr("history")},
            {DataFile::CatalogueCopy, tr("your own catalogue copy")},
        };
        // One line per entry, in the order of the table: settings, clubs left out, history, own
        // copy.
        for (const auto& file : files) {
            try {
                line(file.what, shownDataPath(places.pathOf(file.file)));
            } catch (const RunError& error) {
                line(file.what, error.oneLine());
            }
        }
        // Listing places succeeds even when some could not be named, since each line already says
        // why.
        return exitStatus::success;
    }

    // The catalogue beside the program, when one lies there; empty otherwise.
    static QString besideProgram(const QString& programFolder) {
        // The search is made without a given catalogue, so the file beside the program is found
        // ahead of the places after it.
        try {
            const CatalogueFile found = findCataloguePlace(programFolder);
            return found.origin == CatalogueOrigin::BesideProgram ? found.path : QString();
        } catch (const RunError&) {
            return {}; // none anywhere
        }
    }

    // The first error `check` would report for the file, as it reports it;
    // empty when there is none.
    static QString firstError(const CheckReport& report, const QString& path) {
        // Warnings and other kinds are skipped; only the first Error finding is returned.
        for (const CheckFinding& finding : report.findings) {
            if (finding.kind != CheckFinding::Kind::Error)
                continue;
            QString where = shownPath(path);
            if (finding.line > 0)
                where += u':' + QString::number(finding.line);
            return where + QStringLiteral(": ") + finding.text;
        }
        return {};
    }

    // Candidates are tried in catalogueCandidates' order. The first system one that is a regular
    // file wins, and an empty result means none is installed.
    static QString installedCatalogue(const QString& programFolder) {
        for (const CatalogueFile& candidate : catalogueCandidates(programFolder))
            if (candidate.origin == CatalogueOrigin::SystemData &&
                QFileInfo(candidate.path).isFile())
                return candidate.path;
        return {};
    }

    // The three options are built once per command and shared by describe() and readOptions(),
    // which look them up by the same object.
    const QCommandLineOption m_copy{QStringLiteral("copy")};
    const QCommandLineOption m_force{QStringLiteral("force")};
    const QCommandLineOption m_where{QStringLiteral("where")};
};

} // namespace

// Each call gives the caller a new command object of its own.
std::unique_ptr<Command> makeCatalogueCommand() {
    return std::make_unique<CatalogueCommand>();
}

} // namespace clubdraw
