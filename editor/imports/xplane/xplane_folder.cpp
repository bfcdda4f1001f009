#include "xplane_folder.h"

#include <algorithm>
#include <map>
#include <optional>
#include <system_error>
#include <tuple>

#include "ascii_case.h"

namespace vantrel {
namespace {

// A place below the source: its path and its name for reports ("Custom Data/CIFP").
struct Place {
    std::filesystem::path path;
    std::string name;
};

// The entry of the folder whose name equals `name` without regard to case: the one of exactly
// that name when it exists, else the first such in name order; none when there is none.
std::optional<Place> Entry(const Place& folder, const std::string& name) {
    std::error_code error;
    const std::filesystem::path exact = folder.path / name;
    const std::string exactName = folder.name.empty() ? name : folder.name + "/" + name;
    if (std::filesystem::symlink_status(exact, error).type() !=
        std::filesystem::file_type::not_found) {
        return Place{exact, exactName};
    }
    std::optional<Place> found;
    const std::string wanted = LowerAscii(name);
    std::filesystem::directory_iterator it(folder.path, error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        const std::string entry = it->path().filename().string();
        if (LowerAscii(entry) == wanted && (!found || entry < found->path.filename().string())) {
            found = Place{it->path(), folder.name.empty() ? entry : folder.name + "/" + entry};
        }
    }
    return found;
}

std::optional<Place> Folder(const std::optional<Place>& parent, const std::string& name) {
    if (!parent) {
        return std::nullopt;
    }
    std::optional<Place> found = Entry(*parent, name);
    std::error_code error;
    return found && std::filesystem::is_directory(found->path, error) ? found : std::nullopt;
}

// A file, or anything else in its place that is no folder, which then cannot be read.
std::optional<Place> File(const std::optional<Place>& folder, const std::string& name) {
    if (!folder) {
        return std::nullopt;
    }
    std::optional<Place> found = Entry(*folder, name);
    std::error_code error;
    return found && !std::filesystem::is_directory(found->path, error) ? found : std::nullopt;
}

// "A", "A and B", "A, B and C"
std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    }
    return list;
}

// Adds the CIFP files of the folder, a file replacing one of the same airport from an earlier
// folder; anything but a folder counts, as what cannot be read is named in the report. Of two
// names equal but for case, the first in name order stands. False when the folder cannot be
// listed to its end.
bool AddCifpFiles(const Place& folder, std::map<std::string, CifpFile>& files) {
    std::map<std::string, CifpFile> here;
    std::error_code error;
    std::filesystem::directory_iterator it(folder.path, error);
    for (const std::filesystem::directory_iterator end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (name.size() <= 4 || name.starts_with('.') ||
            LowerAscii(name.substr(name.size() - 4)) != ".dat" || it->is_directory(typeError)) {
            continue;
        }
        const std::string airport = UpperAscii(name.substr(0, name.size() - 4));
        const auto [found, added] =
            here.try_emplace(airport, CifpFile{airport, it->path(), folder.name + "/" + name});
        if (!added && name < found->second.path.filename().string()) {
            found->second = {airport, it->path(), folder.name + "/" + name};
        }
    }
    for (auto& [airport, file] : here) {
        files[airport] = std::move(file);
    }
    return !error;
}

}  // namespace

XPlaneFiles LocateXPlaneFiles(const std::filesystem::path& source) {
    XPlaneFiles found;
    std::error_code error;
    std::filesystem::directory_iterator listing(source, error);
    if (error) {
        found.refusal = " cannot be read.";
        return found;
    }
    const std::optional<Place> root = Place{source, ""};
    const std::optional<Place> defaultData = Folder(Folder(root, "Resources"), "default data");
    const std::optional<Place> customData = Folder(root, "Custom Data");
    // The folders that hold CIFP/ and the earth files, the later replacing the earlier.
    std::vector<Place> dataFolders;
    if (defaultData || customData) {
        for (const auto& folder : {defaultData, customData}) {
            if (folder) {
                dataFolders.push_back(*folder);
            }
        }
    } else {
        dataFolders.push_back(*root);
    }

    std::map<std::string, CifpFile> files;
    std::vector<std::string> looked;
    for (const Place& data : dataFolders) {
        const std::optional<Place> cifp = Folder(data, "CIFP");
        looked.push_back(data.name.empty() ? "CIFP/" : data.name + "/CIFP/");
        if (cifp && !AddCifpFiles(*cifp, files)) {
            found.refusal = ": " + cifp->name + "/ cannot be read.";
            return found;
        }
    }
    if (files.empty()) {
        if (!defaultData && !customData) {
            looked = {"Resources/default data/CIFP/", "Custom Data/CIFP/", "CIFP/"};
        }
        found.refusal = " holds no CIFP files (ICAO.dat): looked in " + Listed(looked) + ".";
        return found;
    }
    for (auto& [airport, file] : files) {
        found.cifpFiles.push_back(std::move(file));
    }

    for (const auto& [name, path, shown] :
         {std::tuple{"earth_fix.dat", &found.fixFile, &found.fixName},
          std::tuple{"earth_nav.dat", &found.navFile, &found.navName}}) {
        std::vector<std::string> places;
        // The last data folder that holds the file gives it.
        for (auto data = dataFolders.rbegin(); data != dataFolders.rend(); ++data) {
            places.push_back(data->name + "/");
            if (const std::optional<Place> file = File(*data, name)) {
                *path = file->path;
                *shown = file->name;
                break;
            }
        }
        if (path->empty()) {
            found.refusal =
                std::string(" has no ") + name +
                (places == std::vector<std::string>{"/"} ? " beside its CIFP/ folder."
                                                         : ": looked in " + Listed(places) + ".");
            return found;
        }
    }
    return found;
}

}  // namespace vantrel
