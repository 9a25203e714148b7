/*
 * Feeds WAV files, settings and notes to the host and checks the files that its renders leave.
 * Small helpers assemble WAV files byte by byte, so that the tests can write rare and damaged ones
 * that `WavWriter` is not asked for. The fixture holds a folder with an input and an output path
 * and a plug-in made from the product's entry point; a typical test writes the input, changes the
 * job or the plug-in, renders, and reads the output back. The folder has one fixed relative name,
 * so tests sharing a working directory must run one after another.
 */
#include "host/render.h"
#include "host/settings.h"
#include "host/wav_reader.h"
#include "host/wav_writer.h"
#include "support/allocation_counter.h"
#include "support/product.h"

#include <cmath>
#include <gtest/gtest.h>

namespace host {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using Frames = std::vector<Frame>;

// Copies the first `bytes` bytes of the value from memory, so it relies on a little-endian
// machine, and `bytes` may be 4 at most. The value 16 in 2 bytes becomes 10 00 in hexadecimal.
std::string littleEndian(std::uint32_t value, int bytes) {
    return {reinterpret_cast<const char*>(&value), static_cast<std::size_t>(bytes)};
}

// A body of odd length gets a padding byte that the length field does not count: the body "odd"
// states 3 but takes 4 bytes, 12 with name and length.
std::string chunk(const char* name, const std::string& body) {
    return name + littleEndian(body.size(), 4) + body + std::string(body.size() % 2, '\0');
}

// The letters "rate" fill the four bytes of the byte rate, so a reader that relied on this field
// would fail. The next field is the size of a frame: 2 channels of 16 bits give 4.
std::string format(int tag, int channels, int bits, const std::string& extension = "") {
    return chunk("fmt ", littleEndian(tag, 2) + littleEndian(channels, 2) + littleEndian(8000, 4) + "rate" +
                             littleEndian(channels * bits / 8, 2) + littleEndian(bits, 2) + extension);
}

// Clears the folder before a test as well as after it, since an aborted run may have left files.
// `product` is declared before `plugin`, which is made from its entry point and so must be
// destroyed first.
struct Host : testing::Test {
    Host() {
        fs::remove_all(folder);
        fs::create_directory(folder);
    }
    ~Host() override { fs::remove_all(folder); }

    void writeInput(const std::string& chunks) const {
        std::ofstream{job.input, std::ios::binary} << chunk("RIFF", "WAVE" + chunks);
    }

    void writeInput(const Frames& frames, int channels) const {
        WavWriter writer{job.input, {48000, channels}, std::ssize(frames)};
        writer.write(frames);
        writer.commit();
    }

    static Frames framesOf(const fs::path& path) {
        WavReader reader{path};
        Frames frames(reader.frameCount());
        reader.read(frames);
        return frames;
    }

    long filesInFolder() const { return std::distance(fs::directory_iterator{folder}, {}); }

    const fs::path folder = "host_test_files";
    RenderJob job{.input = folder / "in.wav", .output = folder / "out.wav"};
    support::Product product;
    HostedPlugin plugin{product.entryPoint()};
};

TEST_F(Host, ReadsEverySupportedEncoding) {
    // The extension states its length of 22, 32 valid bits, the channel mask 3 and then the real
    // format tag 3 for float. The letters fill up the rest of the 16-byte identifier.
    const std::string extensibleFloat = "\x16\0\x20\0\3\0\0\0\3\0"s + std::string(14, 'g');
    // Integers are scaled by their full range: 0x4000 / 0x8000 = 0.5. One channel is copied to
    // both sides. Unknown chunks around the data are skipped, with their padding. The third and
    // fourth cases state lengths of 0xFFFFFFFF and 0x7FFFF000 over a few bytes, and the samples up
    // to the end of the file count.
    const std::pair<std::string, Frames> cases[] = {
        {format(1, 2, 16) + chunk("data", "\0\x40\0\x80"s), {{0.5f, -1}}},
        {chunk("LIST", "odd") + format(1, 1, 24) + chunk("data", "\0\0\xC0"s) + chunk("cue ", "x"),
         {{-0.5f, -0.5f}}},
        {format(1, 1, 32) + "data\xFF\xFF\xFF\xFF\0\0\0\x20"s, {{0.25f, 0.25f}}},
        {format(1, 1, 16) + "data\0\xF0\xFF\x7F\0\x20"s, {{0.25f, 0.25f}}},
        {format(0xFFFE, 2, 32, extensibleFloat) + chunk("data", "\0\0\0\x40\0\0\0\xBF"s), {{2, -0.5f}}},
        {format(3, 2, 32) + chunk("data", ""), {}},
    };
    for (const auto& [chunks, frames] : cases) {
        writeInput(chunks);
        EXPECT_EQ(framesOf(job.input), frames);
    }
}

TEST_F(Host, RefusesOtherFilesAndLeavesNothingBehind) {
    const std::string data = chunk("data", std::string(24, '\0'));
    // Among these are files without a format or without data, unsupported widths and channel
    // counts, and a format chunk that is too short. In the last but one, the data chunk states 24
    // bytes but only 12 follow; unlike the huge lengths in the test above, this is an error.
    for (const std::string& chunks :
         {""s, data, format(1, 2, 16), format(1, 2, 8) + data, format(3, 1, 64) + data,
          format(1, 6, 16) + data, format(1, 0, 16) + data, chunk("fmt ", "tiny") + data,
          format(1, 2, 16) + data.substr(0, 20), "JUNK\xFF\xFF\xFF\xFF"s}) {
        writeInput(chunks);
        EXPECT_THROW(render(plugin, job), Failure);
        // The one file is the input, so neither an output nor a temporary file remains.
        EXPECT_EQ(filesInFolder(), 1);
    }
}

TEST_F(Host, AFailedRenderKeepsTheInputAndAnEarlierOutput) {
    const Frames input(2000, {0.5f, 0.5f});
    writeInput(input, 2);
    // The first output is the input spelled differently, which comparing the texts of the paths
    // would miss. The second is a directory, and the third lies in a folder that does not exist.
    for (const fs::path& output : {folder / "." / "in.wav", folder, folder / "missing" / "out.wav"})
        EXPECT_THROW(render(plugin, {.input = job.input, .output = output}), Failure) << output;
    EXPECT_EQ(framesOf(job.input), input);

    fs::copy_file(job.input, job.output);
    // Throwing from the progress callback breaks off a render that has already begun. The earlier
    // output must survive whole, and the count of two files shows that no partial one is left
    // beside it.
    job.onProgress = [](double) { throw Failure{"interrupted"}; };
    EXPECT_THROW(render(plugin, job), Failure);
    EXPECT_EQ(framesOf(job.output), input);
    EXPECT_EQ(filesInFolder(), 2);
}

TEST_F(Host, TheOutputLinesUpWithTheInput) {
    Frames input(9000);
    // The clicks sit on the first frame, inside a block of 100 and on the last frame. With `Mix=0`
    // the dry signal comes out, so a latency that the render did not make up for would shift them,
    // and an end that it did not flush would lose the last one.
    for (const int click : {0, 4321, 8999})
        input[click] = {0.5f, 0.5f};
    writeInput(input, 1);
    applySetting(plugin, "Mix=0");
    job.blockFrames = 100;
    render(plugin, job);

    EXPECT_EQ(WavReader{job.output}.format().channels, 1);
    const Frames output = framesOf(job.output);
    ASSERT_EQ(output.size(), input.size());
    for (std::size_t i = 0; i < input.size(); ++i)
        ASSERT_NEAR(output[i].left, input[i].left, 0.01) << i;
}

TEST_F(Host, NotesHoldTheGateOpenAndTheRenderStreams) {
    writeInput(Frames(96000, {0.5f, -0.25f}), 2);
    choosePreset(plugin, "midi gate");
    // A note is "start:end" in seconds. The first two overlap, so at 1.1 s the gate stays open
    // although the first has ended; at 1.7 s none sounds; the last ends long after the two seconds
    // of input.
    job.notes = {parseNote("0.5:1"), parseNote("0.75:1.25"), parseNote("1.75:1e30")};
    const support::AllocationCounter allocations;
    render(plugin, job);
    // A render that held the whole input in memory would allocate more than this.
    EXPECT_LT(allocations.bytes(), fs::file_size(job.input) / 2);

    const Frames output = framesOf(job.output);
    for (const auto& [seconds, gain] : {std::pair{0.45, 0}, {0.55, 1}, {1.1, 1}, {1.7, 0}, {1.99, 1}})
        EXPECT_NEAR(output[std::lround(seconds * 48000)].right, -0.25 * gain, 0.005) << seconds;
    for (const char* wrong : {"1", "2:1", "-1:1", "a:b", "1:2:3", "nan:1"})
        EXPECT_THROW(parseNote(wrong), Failure) << wrong;
}

TEST_F(Host, TakesSettingsAsAUserWouldTypeThem) {
    const struct {
        const char* setting;
        int index;
        double value;
    } cases[] = {{"threshold=-24.5", 0, -24.5}, {"Hold=20 ms", 2, 20},  {"Seq+Det=on", 11, 1},
                 {"Retrig=1", 12, 1},           {"Num Steps=5", 13, 5}, {"Rate=64TH", 14, 4},
                 {"Step 01=no", 15, 0}};
    // Names and choices match in any case, units may follow a number, and a choice is stored as
    // its position: "64TH" gives 4.
    for (const auto& [setting, index, value] : cases) {
        applySetting(plugin, setting);
        EXPECT_NEAR(plugin.value(index), value, 1e-4) << setting;
    }
    for (const char* wrong :
         {"Hold", "Hole=1", "Hold=", "Hold=1001", "Hold=1dB", "Rate=third", "Num Steps=2.5"})
        EXPECT_THROW(applySetting(plugin, wrong), Failure) << wrong;
    // The refused "Rate=third" must leave the 4 that "64TH" set.
    EXPECT_EQ(plugin.value(14), 4);
    EXPECT_THROW(choosePreset(plugin, "22"), Failure);
}

} // namespace
} // namespace host
