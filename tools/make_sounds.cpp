// SPDX-FileCopyrightText: 2026 The Vellomar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Synthesises the game's seven wave files, so no recorded audio ships with the
// sources. Usage: make_sounds <outdir>
// Every file is 16-bit PCM mono at 44100 Hz. Each note has its own attack and
// release, and the whole file fades in and out, so nothing clicks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int SampleRate = 44100;
constexpr double Pi = 3.14159265358979323846;

struct Partial {
    double ratio; // multiple of the note's frequency
    double amplitude;
};

// A soft, slightly bright timbre; most sounds use it.
const std::vector<Partial> SoftTone = {{1.0, 1.0}, {2.0, 0.25}, {3.0, 0.08}};
// Bell-like partials for the welcome chime.
const std::vector<Partial> Bell = {{1.0, 1.0}, {2.0, 0.35}, {3.01, 0.12}, {4.2, 0.06}};
// Mostly odd harmonics: a reedy tone that reads as a warning.
const std::vector<Partial> Reed = {{1.0, 1.0}, {3.0, 0.3}, {5.0, 0.12}, {7.0, 0.05}};
// Almost pure and dark, for the dull "no".
const std::vector<Partial> Dull = {{1.0, 1.0}, {2.0, 0.12}};

struct Note {
    double start;     // seconds
    double length;    // seconds, release included
    double frequency; // Hz
    double amplitude;
    double attack;  // seconds
    double release; // seconds
    double decay;   // exponential decay rate per second (0: sustained)
    const std::vector<Partial> *timbre;
    double vibratoDepth = 0.0; // fraction of the frequency
    double vibratoRate = 0.0;  // Hz
    double glide = 0.0;        // frequency change over the note, as a fraction
};

double NoteFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// Smooth (raised-cosine) ramp from 0 to 1 over x in [0, 1].
double SmoothStep(double x)
{
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(Pi * x);
}

void AddNote(std::vector<double> &buffer, const Note &n)
{
    const int first = static_cast<int>(n.start * SampleRate);
    const int count = static_cast<int>(n.length * SampleRate);
    double phase = 0.0;
    for (int i = 0; i < count; ++i) {
        const int at = first + i;
        if (at < 0 || at >= static_cast<int>(buffer.size()))
            break;
        const double t = static_cast<double>(i) / SampleRate;
        double envelope = n.amplitude;
        envelope *= SmoothStep(t / n.attack);
        envelope *= SmoothStep((n.length - t) / n.release);
        if (n.decay > 0.0)
            envelope *= std::exp(-n.decay * t);
        double frequency = n.frequency * (1.0 + n.glide * t / n.length);
        if (n.vibratoDepth > 0.0)
            frequency *= 1.0 + n.vibratoDepth * std::sin(2.0 * Pi * n.vibratoRate * t) * SmoothStep(t / 0.15);
        // Integrating the phase keeps glides and vibrato free of jumps.
        phase += 2.0 * Pi * frequency / SampleRate;
        double sample = 0.0;
        for (const Partial &p : *n.timbre) {
            if (frequency * p.ratio >= SampleRate / 2.0 - 1000.0)
                continue; // above what the file can carry: would alias
            sample += p.amplitude * std::sin(p.ratio * phase);
        }
        buffer[at] += envelope * sample;
    }
}

struct Sound {
    const char *fileName;
    double length; // seconds
    std::vector<Note> notes;
};

// Short fades on the whole file, then the loudest sample scaled to `peak`.
std::vector<std::int16_t> Render(const Sound &s, double peak)
{
    std::vector<double> buffer(static_cast<std::size_t>(s.length * SampleRate), 0.0);
    for (const Note &n : s.notes)
        AddNote(buffer, n);
    const double fadeIn = 0.003, fadeOut = 0.010;
    const std::size_t size = buffer.size();
    for (std::size_t i = 0; i < size; ++i) {
        const double t = static_cast<double>(i) / SampleRate;
        const double tEnd = static_cast<double>(size - 1 - i) / SampleRate;
        buffer[i] *= SmoothStep(t / fadeIn) * SmoothStep(tEnd / fadeOut);
    }
    double loudest = 0.0;
    for (double v : buffer)
        loudest = std::max(loudest, std::abs(v));
    const double gain = loudest > 0.0 ? peak / loudest : 0.0;
    std::vector<std::int16_t> samples(size);
    for (std::size_t i = 0; i < size; ++i) {
        const double v = std::clamp(std::lround(buffer[i] * gain * 32767.0), -32767L, 32767L);
        samples[i] = static_cast<std::int16_t>(v);
    }
    return samples;
}

void PutU32(std::string &out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutU16(std::string &out, std::uint16_t v)
{
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>((v >> 8) & 0xFF));
}

// Canonical 44-byte RIFF/WAVE header, little-endian whatever the host.
std::string WaveFile(const std::vector<std::int16_t> &samples)
{
    const std::uint16_t channels = 1, bitsPerSample = 16;
    const std::uint16_t blockAlign = channels * bitsPerSample / 8;
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size()) * blockAlign;
    std::string out;
    out.reserve(44 + dataSize);
    out += "RIFF";
    PutU32(out, 36 + dataSize);
    out += "WAVE";
    out += "fmt ";
    PutU32(out, 16);
    PutU16(out, 1); // PCM
    PutU16(out, channels);
    PutU32(out, SampleRate);
    PutU32(out, SampleRate * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, bitsPerSample);
    out += "data";
    PutU32(out, dataSize);
    for (std::int16_t s : samples)
        PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

std::vector<Sound> AllSounds()
{
    std::vector<Sound> sounds;

    // A dull "no": two low tones, the second lower.
    sounds.push_back({"rien.wav",
                      0.36,
                      {{0.00, 0.15, NoteFrequency(50), 1.0, 0.008, 0.04, 6.0, &Dull},
                       {0.17, 0.18, NoteFrequency(45), 1.0, 0.008, 0.06, 6.0, &Dull}}});

    // A soft tick: a very short, fast-decaying high tone over a woody body.
    sounds.push_back(
        {"clic.wav",
         0.05,
         {{0.0, 0.045, 1850.0, 0.6, 0.0015, 0.02, 90.0, &Dull}, {0.0, 0.045, 620.0, 1.0, 0.0015, 0.02, 60.0, &Dull}}});

    // Welcome: two bell strokes, G5 then C6, left to ring.
    sounds.push_back({"accueil.wav",
                      1.0,
                      {{0.00, 0.95, NoteFrequency(79), 0.8, 0.004, 0.25, 3.5, &Bell},
                       {0.16, 0.84, NoteFrequency(84), 1.0, 0.004, 0.25, 3.2, &Bell}}});

    // Error: two quick reedy beeps on the same pitch.
    sounds.push_back({"err.wav",
                      0.30,
                      {{0.00, 0.11, NoteFrequency(58), 1.0, 0.006, 0.03, 2.0, &Reed},
                       {0.15, 0.14, NoteFrequency(58), 1.0, 0.006, 0.05, 2.0, &Reed}}});

    // Closing: a soft C major chord, notes entering one after the other.
    sounds.push_back({"fin.wav",
                      1.2,
                      {{0.00, 1.18, NoteFrequency(60), 0.9, 0.03, 0.5, 1.6, &SoftTone},
                       {0.03, 1.15, NoteFrequency(64), 0.7, 0.03, 0.5, 1.6, &SoftTone},
                       {0.06, 1.12, NoteFrequency(67), 0.7, 0.03, 0.5, 1.6, &SoftTone},
                       {0.09, 1.09, NoteFrequency(72), 0.5, 0.03, 0.5, 1.6, &SoftTone}}});

    // Won: a bright rising arpeggio C5 E5 G5 C6, the last note held with a little vibrato.
    {
        Sound s{"gagne.wav", 1.1, {}};
        const int pitches[] = {72, 76, 79, 84};
        for (int i = 0; i < 4; ++i) {
            const double start = 0.11 * i;
            const bool last = i == 3;
            Note n{start,
                   last ? 1.1 - start - 0.01 : 0.42,
                   NoteFrequency(pitches[i]),
                   last ? 1.0 : 0.8,
                   0.006,
                   last ? 0.35 : 0.15,
                   last ? 2.2 : 4.0,
                   &SoftTone};
            if (last) {
                n.vibratoDepth = 0.006;
                n.vibratoRate = 5.5;
            }
            s.notes.push_back(n);
        }
        sounds.push_back(s);
    }

    // Lost: a falling phrase G4 F#4 F4, then E4 sagging and wavering.
    {
        Sound s{"perdu.wav", 1.2, {}};
        const int pitches[] = {67, 66, 65};
        for (int i = 0; i < 3; ++i)
            s.notes.push_back({0.22 * i, 0.24, NoteFrequency(pitches[i]), 0.9, 0.01, 0.06, 1.5, &SoftTone});
        Note last{0.66, 0.53, NoteFrequency(64), 1.0, 0.01, 0.25, 1.2, &SoftTone};
        last.vibratoDepth = 0.012;
        last.vibratoRate = 5.0;
        last.glide = -0.04;
        s.notes.push_back(last);
        sounds.push_back(s);
    }
    return sounds;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_sounds <outdir>\n");
        return 2;
    }
    const std::string folder = argv[1];
    for (const Sound &s : AllSounds()) {
        const std::string path = folder + "/" + s.fileName;
        // The tick is kept quieter than the tunes: it is heard far more often.
        const double peak = std::string(s.fileName) == "clic.wav" ? 0.45 : 0.7;
        const std::string bytes = WaveFile(Render(s, peak));
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        file.close();
        if (!file) {
            std::fprintf(stderr, "make_sounds: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
