#include "ogg_file.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <fstream>

namespace soundgen {

namespace {

// A fixed stream serial number instead of a random one: the same sound
// makes the same file.
constexpr int kSerial = 0x54575244;
constexpr size_t kChunkFrames = 4096;

// libvorbis's encoder state, set up and torn down in the order it needs.
class Encoder {
public:
    Encoder(int channels, float quality) {
        vorbis_info_init(&info_);
        ready_ = vorbis_encode_init_vbr(&info_, channels, kRate, quality) == 0;
        vorbis_comment_init(&comment_);
        if (!ready_) return;
        vorbis_analysis_init(&dsp_, &info_);
        vorbis_block_init(&dsp_, &block_);
        ogg_stream_init(&stream_, kSerial);
    }
    ~Encoder() {
        if (ready_) {
            ogg_stream_clear(&stream_);
            vorbis_block_clear(&block_);
            vorbis_dsp_clear(&dsp_);
        }
        vorbis_comment_clear(&comment_);
        vorbis_info_clear(&info_);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    bool Ready() const { return ready_; }

    // The three header packets, on pages of their own as the format asks.
    void WriteHeaders(std::string& out) {
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream_, &id);
        ogg_stream_packetin(&stream_, &comments);
        ogg_stream_packetin(&stream_, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&stream_, &page)) Append(page, out);
    }

    // Hands over frames [from, from + count) of the interleaved samples;
    // count 0 ends the stream.
    void Feed(const Sound& sound, size_t from, size_t count, std::string& out) {
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp_, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < sound.channels; ++c)
                    buffer[c][i] = std::clamp(sound.samples[(from + i) * sound.channels + c], -1.0f, 1.0f);
        }
        vorbis_analysis_wrote(&dsp_, static_cast<int>(count));
        Drain(out);
    }

private:
    static void Append(const ogg_page& page, std::string& out) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
    }

    // Encodes what has been fed and appends every page that is full (or
    // the last one).
    void Drain(std::string& out) {
        while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
            vorbis_analysis(&block_, nullptr);
            vorbis_bitrate_addblock(&block_);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp_, &packet)) {
                ogg_stream_packetin(&stream_, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream_, &page)) Append(page, out);
            }
        }
    }

    vorbis_info info_;
    vorbis_comment comment_;
    vorbis_dsp_state dsp_;
    vorbis_block block_;
    ogg_stream_state stream_;
    bool ready_ = false;
};

}  // namespace

bool WriteOgg(const std::filesystem::path& path, const Sound& sound, float quality, std::string& error) {
    Encoder encoder(sound.channels, quality);
    if (!encoder.Ready()) {
        error = "cannot encode " + path.string() + ": Vorbis refuses " + std::to_string(sound.channels) +
                " channels at quality " + std::to_string(quality);
        return false;
    }
    std::string bytes;
    encoder.WriteHeaders(bytes);
    for (size_t from = 0; from < sound.Frames(); from += kChunkFrames)
        encoder.Feed(sound, from, std::min(kChunkFrames, sound.Frames() - from), bytes);
    encoder.Feed(sound, sound.Frames(), 0, bytes);

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace soundgen
