#!/usr/bin/env python3
"""Writes the new-message sound: a short, soft two-tone chime (a rising major third).

Each tone is a sine with a little of its octave and twelfth, a 4 ms attack and an exponential
decay, so it rings like a small bell without clicks. 44.1 kHz, 16-bit, mono, about 0.5 s.

    tools/sound_gen/make_chime.py [output.wav]   (default: resources/sounds/new_message.wav)
"""
import math
import os
import struct
import sys
import wave

RATE = 44100
PEAK = 0.6  # of full scale, leaves head room for the two overlapping tones

# (start in seconds, frequency in Hz, length in seconds)
TONES = [
    (0.00, 880.00, 0.32),   # A5
    (0.12, 1108.73, 0.38),  # C#6
]
PARTIALS = [(1.0, 1.0), (2.0, 0.18), (3.0, 0.06)]  # (multiple, relative level)
ATTACK = 0.004
DECAY = 9.0  # per second


def sample(t):
    value = 0.0
    for start, freq, length in TONES:
        local = t - start
        if local < 0 or local > length:
            continue
        envelope = min(1.0, local / ATTACK) * math.exp(-DECAY * local)
        # A short fade at the very end so a tone never stops on a non-zero value.
        envelope *= min(1.0, (length - local) / 0.02)
        for multiple, level in PARTIALS:
            value += level * envelope * math.sin(2 * math.pi * freq * multiple * local)
    return value


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "resources", "sounds", "new_message.wav")
    total = max(start + length for start, _, length in TONES)
    samples = [sample(i / RATE) for i in range(int(total * RATE))]
    scale = PEAK / max(abs(s) for s in samples)
    frames = b"".join(struct.pack("<h", int(round(s * scale * 32767))) for s in samples)
    with wave.open(out, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)
    print(f"{out}: {len(samples) / RATE:.2f} s")


if __name__ == "__main__":
    main()
