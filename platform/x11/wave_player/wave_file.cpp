#include "platform/x11/wave_player/wave_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace kronvel {

namespace {

// The samples are decoded in pieces of about this many bytes each: small enough that the player
// stays small, large enough that each piece is one read of the disk's.
constexpr std::size_t PieceBytes = 32 * 1024;
// The most channels that an output device takes.
constexpr int MostChannels = 8;

// The containers of a wave: RIFF, its extensible form, and RF64, its successor for large files.
bool IsWave(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_RF64:
        return true;
    default:
        return false;
    }
}

// The codings whose samples come as they are; every other packs them in blocks, fills the last
// block up, and tells in the fact chunk how many samples the file holds.
bool IsPlain(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return true;
    default:
        return false;
    }
}

// The fact chunk's count of samples (of frames); 0 where there is none.
uint32_t FactFrames(SNDFILE* sound) {
    SF_CHUNK_INFO fact{};
    std::memcpy(fact.id, "fact", 4);
    fact.id_size = 4;
    SF_CHUNK_ITERATOR* found = sf_get_chunk_iterator(sound, &fact);
    if (found == nullptr || sf_get_chunk_size(found, &fact) != SF_ERR_NO_ERROR ||
        fact.datalen < 4) {
        return 0;
    }
    std::vector<uint8_t> body(fact.datalen);
    fact.data = body.data();
    if (sf_get_chunk_data(found, &fact) != SF_ERR_NO_ERROR) {
        return 0;
    }
    return uint32_t(body[0] | body[1] << 8 | body[2] << 16 | uint32_t(body[3]) << 24);
}

// What the samples are handed to the device in: the file's own form where the device has it,
// 32-bit integers for 24-bit ones, 32-bit floats for 64-bit ones, and 16-bit integers for every
// coding that packs its samples (mu-law, A-law, the ADPCMs, GSM 6.10 ...).
SDL_AudioFormat OutputOf(int format) {
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
        return AUDIO_U8;
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
        return AUDIO_S32SYS;
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return AUDIO_F32SYS;
    default:
        return AUDIO_S16SYS;
    }
}

class WaveFile final : public WaveSound {
  public:
    explicit WaveFile(int file) : file(file) {}
    ~WaveFile() override {
        if (sound != nullptr) {
            sf_close(sound);
        }
        close(file);
    }
    WaveFile(const WaveFile&) = delete;
    WaveFile& operator=(const WaveFile&) = delete;

    // Reads the header and decodes the first piece, which stays for the play and shows that the
    // samples decode.
    bool Open();
    std::size_t Take(Uint8* buffer, std::size_t length) override;

  private:
    // The next piece, in Format; false once none is left or it no longer reads.
    bool Decode();
    template <typename Sample>
    sf_count_t DecodeInto(sf_count_t (*read)(SNDFILE*, Sample*, sf_count_t), sf_count_t frames);

    int file;
    SNDFILE* sound = nullptr;
    std::size_t frameBytes = 0;
    sf_count_t framesLeft = 0;
    std::vector<uint8_t> decoded; // one piece, in Format
    std::size_t taken = 0;
};

bool WaveFile::Open() {
    SF_INFO info{};
    sound = sf_open_fd(file, SFM_READ, &info, SF_FALSE);
    if (sound == nullptr || !IsWave(info.format) || info.channels < 1 ||
        info.channels > MostChannels || info.samplerate < 1) {
        return false;
    }
    Format.freq = info.samplerate;
    Format.format = OutputOf(info.format);
    Format.channels = Uint8(info.channels);
    frameBytes = SDL_AUDIO_BITSIZE(Format.format) / 8 * std::size_t(info.channels);
    // The filling of the last block is no part of the sound: GSM 6.10's decodes to a crack.
    const uint32_t fact = IsPlain(info.format) ? 0 : FactFrames(sound);
    framesLeft = fact > 0 ? std::min<sf_count_t>(info.frames, fact) : info.frames;
    return Decode();
}

template <typename Sample>
sf_count_t WaveFile::DecodeInto(sf_count_t (*read)(SNDFILE*, Sample*, sf_count_t),
                                sf_count_t frames) {
    std::vector<Sample> samples(std::size_t(frames) * Format.channels);
    const sf_count_t count = std::max<sf_count_t>(read(sound, samples.data(), frames), 0);
    const std::size_t values = std::size_t(count) * Format.channels;
    if constexpr (std::is_same_v<Sample, short>) {
        if (Format.format == AUDIO_U8) {
            // The library gives 8-bit samples as 16-bit ones; their high bytes are the file's own.
            for (std::size_t at = 0; at < values; ++at) {
                decoded[at] = uint8_t((samples[at] >> 8) + 128);
            }
            return count;
        }
    }
    std::memcpy(decoded.data(), samples.data(), values * sizeof(Sample));
    return count;
}

bool WaveFile::Decode() {
    const sf_count_t frames =
        std::min(sf_count_t(std::max<std::size_t>(1, PieceBytes / frameBytes)), framesLeft);
    if (frames <= 0) {
        return false;
    }
    decoded.resize(std::size_t(frames) * frameBytes);
    sf_count_t count = 0;
    switch (Format.format) {
    case AUDIO_S32SYS:
        count = DecodeInto<int>(sf_readf_int, frames);
        break;
    case AUDIO_F32SYS:
        count = DecodeInto<float>(sf_readf_float, frames);
        break;
    default:
        count = DecodeInto<short>(sf_readf_short, frames);
        break;
    }
    decoded.resize(std::size_t(count) * frameBytes);
    framesLeft -= count;
    taken = 0;
    return count > 0;
}

std::size_t WaveFile::Take(Uint8* buffer, std::size_t length) {
    std::size_t given = 0;
    // A piece that no longer reads or decodes ends the sound there: a file cut short plays what
    // it holds.
    while (given < length && (taken < decoded.size() || Decode())) {
        const std::size_t count = std::min(length - given, decoded.size() - taken);
        std::memcpy(buffer + given, decoded.data() + taken, count);
        given += count;
        taken += count;
    }
    return given;
}

} // namespace

std::unique_ptr<WaveSound> OpenWaveFile(const std::string& name, WaveFileProblem& problem) {
    // A pipe or a device would not answer the read; opened without waiting, it shows what it is.
    const int file = open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    problem = file < 0 && errno != ENOENT && errno != ENOTDIR ? WaveFileProblem::NotAWave
                                                              : WaveFileProblem::NoFile;
    if (file < 0) {
        return nullptr;
    }
    auto wave = std::make_unique<WaveFile>(file);
    struct stat status {};
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        return nullptr;
    }
    problem = WaveFileProblem::NotAWave;
    fcntl(file, F_SETFL, 0);
    posix_fadvise(file, 0, 0, POSIX_FADV_SEQUENTIAL);
    if (!wave->Open()) {
        return nullptr;
    }
    problem = WaveFileProblem::None;
    return wave;
}

} // namespace kronvel
