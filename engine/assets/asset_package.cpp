/*
 * Turns the bytes of a sealed package into assets that can be looked up by name. Opening unseals
 * the buffer, mounts the zip inside it through an in-memory PhysicsFS stream and indexes every
 * file, and any failure rejects the whole package. Loading then goes from the cache to the
 * registered loader, with the index choosing the file to read. PhysicsFS reads straight from the
 * package's buffer, so that buffer must stay in place and unchanged until the unmount.
 */
#include "engine/assets/asset_package.h"

#include <physfs.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>

#include "engine/assets/package_file.h"
#include "engine/assets/package_header.h"
#include "engine/assets/physfs_memory_io.h"
#include "engine/core/log.h"

namespace engine {

namespace {

// Far above any real sprite or sound; stops a forged entry size from allocating gigabytes.
constexpr PHYSFS_sint64 kMaxAssetBytes = PHYSFS_sint64(512) << 20;

// PHYSFS_getLastErrorCode also clears the code, so call this once, right after the failing call
// and before any other PhysicsFS call.
std::string PhysfsError() {
    const PHYSFS_ErrorCode code = PHYSFS_getLastErrorCode();
    const char* text = PHYSFS_getErrorByCode(code);
    return text ? std::string(text) : Str("PhysicsFS error ", static_cast<int>(code));
}

// PhysicsFS allocates what a zip entry declares before reading it (a symbolic link's target, for
// one), so a forged size would claim gigabytes for a few bytes of package. Its allocator refuses
// anything larger than an asset may be; the entry then fails as out of memory.
void* BoundedMalloc(PHYSFS_uint64 size) {
    // The limit is inclusive: a request of exactly 512 MiB is still passed on.
    return size > PHYSFS_uint64(kMaxAssetBytes) ? nullptr : std::malloc(size);
}
void* BoundedRealloc(void* block, PHYSFS_uint64 size) {
    // A refusal leaves the old block allocated and still owned by the caller, as a failed realloc
    // does.
    return size > PHYSFS_uint64(kMaxAssetBytes) ? nullptr : std::realloc(block, size);
}
void BoundedFree(void* block) {
    std::free(block);
}

// PhysicsFS is process-wide: initialised once, on the first package, and left up for the
// process. Each package mounts under its own mount point.
bool EnsurePhysfs(std::string& error) {
    // The outcome is kept for the process: after a failed start every later package gets the same
    // error, with no second attempt.
    static std::once_flag once;
    static std::string initError;
    std::call_once(once, [] {
        if (PHYSFS_isInit()) return;
        static const PHYSFS_Allocator bounded = {nullptr, nullptr, BoundedMalloc, BoundedRealloc,
                                                 BoundedFree};
        // PhysicsFS accepts an allocator only while it is not initialised, so this has to come
        // before PHYSFS_init.
        PHYSFS_setAllocator(&bounded);
        if (!PHYSFS_init(nullptr)) initError = PhysfsError();
    });
    if (!initError.empty()) error = "PhysicsFS failed to start: " + initError;
    return initError.empty();
}

bool StartsWith(std::span<const uint8_t> payload, const uint8_t (&signature)[4]) {
    return payload.size() >= 4 && std::equal(signature, signature + 4, payload.begin());
}

constexpr uint8_t kLocalHeader[] = {'P', 'K', 3, 4};
constexpr uint8_t kEndRecord[] = {'P', 'K', 5, 6};

// An archive that is only its end record with no entries: PhysicsFS refuses to mount it, and
// there is nothing to mount.
bool IsEmptyZip(std::span<const uint8_t> payload) {
    // An end record without a comment is 22 bytes long, and bytes 10 and 11 hold the total entry
    // count.
    return StartsWith(payload, kEndRecord) && payload.size() >= 22 && payload[10] == 0 &&
           payload[11] == 0;
}

PHYSFS_EnumerateCallbackResult CollectName(void* names, const char*, const char* fileName) {
    static_cast<std::vector<std::string>*>(names)->push_back(fileName);
    return PHYSFS_ENUM_OK;
}

}  // namespace

std::unique_ptr<AssetPackage> AssetPackage::Open(std::vector<uint8_t> bytes,
                                                 const PackageCipher& cipher, std::string& error) {
    // The bytes move into the package before unsealing, so the payload refers to the buffer that
    // the package itself keeps alive.
    std::unique_ptr<AssetPackage> package(new AssetPackage());
    package->bytes_ = std::move(bytes);
    auto payload = UnsealPackage(package->bytes_, cipher, error);
    if (!payload) return nullptr;
    // This package stays unmounted with an empty index, so lookups find nothing and no read
    // reaches PhysicsFS.
    if (IsEmptyZip(*payload)) return package;
    if (!StartsWith(*payload, kLocalHeader)) {
        error = Str("asset package payload is not a zip archive (", payload->size(), " bytes)");
        return nullptr;
    }
    // The index is built by listing the mount point, so mounting comes first. If indexing fails,
    // the destructor undoes the mount.
    if (!package->Mount(*payload, error) || !package->BuildIndex(error)) return nullptr;
    return package;
}

std::unique_ptr<AssetPackage> AssetPackage::OpenFile(const std::filesystem::path& file,
                                                     const PackageCipher& cipher,
                                                     std::string& error) {
    auto bytes = ReadPackageFile(file, cipher, error);
    if (!bytes) return nullptr;
    auto package = Open(std::move(*bytes), cipher, error);
    // Errors from Open know nothing of the file, so its path is put in front here.
    if (!package) error = Str(file, ": ", error);
    return package;
}

AssetPackage::~AssetPackage() {
    if (!mounted_) return;
    // Runs in the destructor body, before bytes_ is freed. PhysicsFS refuses to unmount an archive
    // that still has open files.
    if (!PHYSFS_unmount(archiveName_.c_str())) {
        // PhysicsFS still points into the buffer: keep it alive rather than let it read freed
        // memory.
        Log::Error(
            Str("PhysicsFS cannot unmount asset package ", archiveName_, ": ", PhysfsError()));
        // Moving a vector hands over its storage without relocating it, so the pointers PhysicsFS
        // holds stay valid. The new vector is never deleted.
        new std::vector<uint8_t>(std::move(bytes_));
    }
}

bool AssetPackage::Mount(std::span<const uint8_t> payload, std::string& error) {
    if (!EnsurePhysfs(error)) return false;
    // PhysicsFS identifies an archive by its name and ignores a second mount of the same one, so
    // each package takes a fresh number.
    static std::atomic<uint64_t> nextId{1};
    const uint64_t id = nextId++;
    archiveName_ = Str("brawlsand-package-", id, ".zip");
    mountPoint_ = Str("/brawlsand-package-", id);
    PHYSFS_Io* io = CreateMemoryIo(payload);
    // The final 1 appends to the search path. Once mounted, the stream belongs to PhysicsFS, which
    // destroys it on unmount.
    if (!PHYSFS_mountIo(io, archiveName_.c_str(), mountPoint_.c_str(), 1)) {
        error = Str("PhysicsFS cannot mount the asset package payload (", payload.size(),
                    " bytes): ", PhysfsError());
        io->destroy(io);  // a failed mount leaves the stream to us
        return false;
    }
    // Set only after success, since the destructor unmounts on the strength of this flag.
    mounted_ = true;
    return true;
}

// Walks the tree with an explicit stack, where "" stands for the package root. An entry "ui" found
// there is pushed as "ui", and a file "a.png" inside it is collected as "ui/a.png".
bool AssetPackage::BuildIndex(std::string& error) {
    std::vector<std::string> files;
    std::vector<std::string> folders{""};
    while (!folders.empty()) {
        // Taken out by value, because the pushes below may reallocate the stack.
        const std::string folder = std::move(folders.back());
        folders.pop_back();
        const std::string folderPath = folder.empty() ? mountPoint_ : mountPoint_ + "/" + folder;
        std::vector<std::string> names;
        if (!PHYSFS_enumerate(folderPath.c_str(), CollectName, &names)) {
            error = Str("cannot list folder '", folder, "' of the asset package: ", PhysfsError());
            return false;
        }
        for (const std::string& name : names) {
            const std::string path = folder.empty() ? name : folder + "/" + name;
            // Checked before descending: an entry like "." would list its own folder forever.
            if (!IsValidAssetName(name)) {
                error = Str("asset package rejected: unusable entry '", path, "'");
                return false;
            }
            PHYSFS_Stat stat;
            if (!PHYSFS_stat((mountPoint_ + "/" + path).c_str(), &stat)) {
                error = Str("cannot read entry '", path, "' of the asset package: ", PhysfsError());
                return false;
            }
            if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY) folders.push_back(path);
            // Entries of other kinds, such as symbolic links, are neither followed nor indexed.
            if (stat.filetype == PHYSFS_FILETYPE_REGULAR) files.push_back(path);
        }
    }
    // Sorted, so a duplicate is always reported with the same two paths.
    std::sort(files.begin(), files.end());
    for (const std::string& path : files)
        if (!index_.Add(path, error)) {
            error = "asset package rejected: " + error;
            return false;
        }
    return true;
}

// Names are unique across types, so a name held by an asset of another type gives false.
bool AssetPackage::Contains(std::string_view name, AssetType type) const {
    const AssetEntry* entry = index_.Find(name);
    return entry && entry->type == type;
}

std::optional<AssetType> AssetPackage::TypeOf(std::string_view name) const {
    const AssetEntry* entry = index_.Find(name);
    if (!entry) return std::nullopt;
    return entry->type;
}

std::vector<std::string> AssetPackage::Names(AssetType type) const {
    return index_.Names(type);
}

// An unknown name or a wrong type returns nothing without logging, while a failed open or read is
// logged here. LoadErased relies on this and tells the two apart with Contains.
std::optional<std::vector<uint8_t>> AssetPackage::ReadBytes(std::string_view name,
                                                            AssetType type) const {
    const AssetEntry* entry = index_.Find(name);
    if (!entry || entry->type != type) return std::nullopt;
    const std::string path = mountPoint_ + "/" + entry->path;
    PHYSFS_File* file = PHYSFS_openRead(path.c_str());
    if (!file) {
        Log::Error(Str("cannot open ", AssetTypeName(type), " '", entry->name, "' (", entry->path,
                       ") in the asset package: ", PhysfsError()));
        return std::nullopt;
    }
    const PHYSFS_sint64 length = PHYSFS_fileLength(file);
    std::optional<std::vector<uint8_t>> bytes;
    // PhysicsFS reports an unknown length as -1, so the sign is checked before the cast to size_t.
    if (length < 0 || length > kMaxAssetBytes) {
        Log::Error(Str(AssetTypeName(type), " '", entry->name, "' (", entry->path,
                       ") has an unusable size of ", length, " bytes"));
    } else {
        bytes.emplace(static_cast<size_t>(length));
        // An empty file is a success with an empty vector; the read is skipped because data() may
        // then be null.
        const PHYSFS_sint64 got = length == 0 ? 0 : PHYSFS_readBytes(file, bytes->data(), length);
        if (got != length) {
            Log::Error(Str("cannot read ", AssetTypeName(type), " '", entry->name, "' (",
                           entry->path, "): got ", got, " of ", length, " bytes: ", PhysfsError()));
            // A short read drops the buffer, so callers get the whole file or nothing.
            bytes.reset();
        }
    }
    // Reached after failures too, since a handle left open would block the unmount.
    PHYSFS_close(file);
    return bytes;
}

std::shared_ptr<void> AssetPackage::LoadErased(const std::string& name, std::type_index cppType) {
    if (const AssetCache::Slot* slot = cache_.Find(name)) {
        // The stored asset may be null: an earlier failure is answered from the cache without
        // another read.
        if (slot->cppType == cppType) return slot->asset;
        Log::Warning(Str("asset '", name, "' was loaded earlier as another type"));
        return nullptr;
    }
    const AssetLoaders::Entry* loader = loaders_.Find(cppType);
    if (!loader) {
        Log::Error(Str("no asset loader is registered for the type asked of '", name, "'"));
        // Returns without storing anything, so the same name can still load once a loader for the
        // type is registered.
        return nullptr;
    }
    const char* typeName = AssetTypeName(loader->type);
    // A name is in this set only while its loader runs. If A loads B and B asks for A, the inner
    // request stops here with null instead of recursing endlessly.
    if (loading_.count(name)) {
        Log::Error(Str(typeName, " '", name, "' refers to itself while loading"));
        return nullptr;
    }
    std::shared_ptr<void> asset;
    if (auto bytes = ReadBytes(name, loader->type)) {
        loading_.insert(name);
        // Exceptions end here as a null asset, which also guarantees that the name leaves loading_
        // below.
        try {
            asset = loader->load(name, *bytes);
            if (!asset) Log::Error(Str("the ", typeName, " loader could not load '", name, "'"));
        } catch (const std::exception& e) {
            Log::Error(Str("the ", typeName, " loader failed on '", name, "': ", e.what()));
        } catch (...) {
            Log::Error(Str("the ", typeName, " loader failed on '", name, "'"));
        }
        loading_.erase(name);
    } else if (Contains(name, loader->type)) {
        Log::Error(Str(typeName, " '", name, "' could not be read from the asset package"));
    } else {
        Log::Warning(Str("no ", typeName, " named '", name, "' in the asset package"));
    }
    // Stored only after the loader has returned, and for failures as well. The slot keeps the
    // requested type, which later requests must match.
    cache_.Store(name, cppType, asset);
    return asset;
}

}  // namespace engine
