#pragma once
// Files for the settings record. Every failure is a DOS error number, so that a report and an
// exit code mean the same everywhere: 2 not found, 3 no such directory, 4 too many open files,
// 5 access denied, 6 bad handle, 8 no memory, 100 a short read, 101 a short write or a full
// disk; any other system error passes through as its own number.
#include <cstddef>
#include <string>

namespace kronvel {

using FileHandle = int;

// The name as found in the current directory, else in the ";"-separated directories; empty
// when not found. A directory of that name does not count.
std::string FindFile(const std::string& name, const std::string& directories);

int OpenFile(const std::string& name, FileHandle& file);      // reading and writing
int CreateFile(const std::string& name, FileHandle& file);    // creates or truncates
int CreateNewFile(const std::string& name, FileHandle& file); // fails when it exists
// One request; `transferred` tells how many bytes went. A short transfer is no error here.
int ReadFile(FileHandle file, void* buffer, std::size_t count, std::size_t& transferred);
int WriteFile(FileHandle file, const void* buffer, std::size_t count, std::size_t& transferred);
int FlushFile(FileHandle file); // to the disk
int CloseFile(FileHandle file);

// 0 when the file may be written (or does not exist), 5 when it is read-only or a directory.
int CheckWritable(const std::string& name);
// The permission bits of `from` given to `to`; 0 when `from` does not exist.
int CopyPermissions(const std::string& from, const std::string& to);
int RenameFile(const std::string& from, const std::string& to); // replaces `to`
int RemoveFile(const std::string& name);

} // namespace kronvel
