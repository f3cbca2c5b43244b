// The particle effect, the bird calls and the loose notice picture.

#include <cmath>
#include <cstring>
#include <fstream>
#include <vector>

#include "Gen.h"

namespace vindel::assetgen {

// Produces three unrelated assets, with no state shared between them. The particle settings are
// one fixed XML text. A bird call is synthesised in memory from a hash of the seed name, wrapped
// in a WAV header and saved in one write, so the same name gives the same sound. The picture is
// drawn with cairo and returned, leaving the caller to save it.
void writeParticles(const std::filesystem::path& file) {
    writeText(file,
              "<?xml version=\"1.0\"?>\n<particleEmitterConfig>\n"
              "  <texture name=\"particles/stars\"/>\n"
              "  <sourcePosition x=\"0\" y=\"0\"/>\n  <sourcePositionVariance x=\"24\" y=\"8\"/>\n"
              "  <speed value=\"70\"/>\n  <speedVariance value=\"30\"/>\n"
              "  <particleLifeSpan value=\"1.1\"/>\n  <particleLifespanVariance value=\"0.4\"/>\n"
              "  <angle value=\"270\"/>\n  <angleVariance value=\"40\"/>\n"
              "  <gravity x=\"0\" y=\"60\"/>\n"
              "  <radialAcceleration value=\"0\"/>\n  <radialAccelVariance value=\"0\"/>\n"
              "  <tangentialAcceleration value=\"0\"/>\n  <tangentialAccelVariance value=\"0\"/>\n"
              "  <startColor red=\"1\" green=\"0.92\" blue=\"0.55\" alpha=\"1\"/>\n"
              "  <startColorVariance red=\"0\" green=\"0.05\" blue=\"0.2\" alpha=\"0\"/>\n"
              "  <finishColor red=\"1\" green=\"1\" blue=\"1\" alpha=\"0\"/>\n"
              "  <finishColorVariance red=\"0\" green=\"0\" blue=\"0\" alpha=\"0\"/>\n"
              "  <maxParticles value=\"40\"/>\n"
              "  <startParticleSize value=\"18\"/>\n  <startParticleSizeVariance value=\"6\"/>\n"
              "  <finishParticleSize value=\"4\"/>\n  <FinishParticleSizeVariance value=\"2\"/>\n"
              "  <duration value=\"-1\"/>\n  <emitterType value=\"0\"/>\n"
              "  <rotationStart value=\"0\"/>\n  <rotationStartVariance value=\"180\"/>\n"
              "  <rotationEnd value=\"90\"/>\n  <rotationEndVariance value=\"90\"/>\n"
              "  <blendFuncSource value=\"770\"/>\n  <blendFuncDestination value=\"1\"/>\n"
              "</particleEmitterConfig>\n");
}

void writeBirdSound(const std::filesystem::path& file, const std::string& seedName) {
    // A few rising-and-falling chirps; pitch, count and speed come from the bird's name.
    const int rate = 22050;
    // The settings below come from this one hash at different shifts, giving 2 to 4 chirps, a base
    // of 1800 to 3199 Hz, 0.07 to 0.13 s per chirp and gaps of 0.05 to 0.11 s.
    std::uint32_t h = stableHash(seedName);
    int chirps = 2 + static_cast<int>(h % 3);
    double base = 1800 + (h >> 4) % 1400;   // Hz
    double chirpLen = 0.07 + ((h >> 12) % 5) * 0.015;  // s
    double gap = 0.05 + ((h >> 16) % 4) * 0.02;
    // The extra 0.05 s leaves silence after the last gap. Two chirps of 0.07 s with 0.05 s gaps
    // give 22050 * 0.29, cut to 6394 samples.
    int total = static_cast<int>(rate * (chirps * (chirpLen + gap) + 0.05));
    std::vector<std::int16_t> samples(total, 0);
    for (int c = 0; c < chirps; ++c) {
        int start = static_cast<int>(rate * c * (chirpLen + gap));
        int len = static_cast<int>(rate * chirpLen);
        double phase = 0;
        for (int i = 0; i < len && start + i < total; ++i) {
            double t = static_cast<double>(i) / len;
            // The pitch climbs to 1.5 times the base at mid-chirp and falls back; odd chirps sit
            // 12% higher. The highest case, 3199 * 1.5 * 1.12, is about 5374 Hz, so even the
            // doubled overtone stays below the 11025 Hz limit of this rate.
            double f = base * (1 + 0.5 * std::sin(M_PI * t)) * (c % 2 ? 1.12 : 1);
            // Phase is summed step by step because the frequency changes with every sample;
            // computing it as f times elapsed time would bend the pitch.
            phase += 2 * M_PI * f / rate;
            double env = std::sin(M_PI * t);
            // The squared envelope is zero at the start and fades out at the end, which avoids
            // clicks. The peak cannot pass 9000 * 1.2 = 10800, well inside 16 bits.
            samples[start + i] = static_cast<std::int16_t>(9000 * env * env * (std::sin(phase) + 0.2 * std::sin(2 * phase)));
        }
    }
    std::string data(44 + samples.size() * 2, '\0');
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&data[at], &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&data[at], &v, 2); };
    std::memcpy(&data[0], "RIFF", 4);
    // RIFF counts the bytes after this field: the 44-byte header less the first 8, plus the
    // samples.
    put32(4, static_cast<std::uint32_t>(36 + samples.size() * 2));
    std::memcpy(&data[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);
    put16(22, 1);
    put32(24, rate);
    // Bytes per second: one channel of two-byte samples, 44100 here.
    put32(28, rate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&data[36], "data", 4);
    put32(40, static_cast<std::uint32_t>(samples.size() * 2));
    std::memcpy(&data[44], samples.data(), samples.size() * 2);
    writeText(file, data);
}

Picture drawKhanPicture() {
    return draw("khan_academy_popup", 480, 300, [](cairo_t* cr, double w, double h) {
        roundedRect(cr, 0, 0, w, h, 28);
        fillVertical(cr, 0, h, hex(0x7FD6B5), hex(0x3CBFAE));
        cairo_new_path(cr);
        // A hexagon badge with a leaf, and three book spines beside it.
        double cx = w * 0.3, cy = h / 2, r = h * 0.3;
        for (int i = 0; i < 6; ++i) {
            // Starting at 30 degrees puts corners at the top and bottom and makes the left and
            // right sides upright.
            double a = M_PI / 6 + i * M_PI / 3;
            if (i == 0) cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
            else cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_fill(cr);
        drawIcon(cr, 0xf06c, cx, cy, r * 1.0, hex(0x3CBFAE));
        const std::uint32_t spines[] = {0xFFD04A, 0xF5A03C, 0x4FA3E0};
        for (int i = 0; i < 3; ++i) {
            // A step of 52 with a width of 40 leaves 12 between spines; the last ends near x = 413
            // of 480.
            roundedRect(cr, w * 0.56 + i * 52, h * 0.28, 40, h * 0.46, 8);
            Rgb c = hex(spines[i]);
            cairo_set_source_rgb(cr, c.r, c.g, c.b);
            cairo_fill(cr);
        }
    });
}

}  // namespace vindel::assetgen
