#!/usr/bin/env python3
"""Writes the placeholder sounds of the default content (short synthesised tones, 16-bit mono WAV).

Run from the repository root: python3 assets/sources/make_sounds.py
"""
import math
import os
import struct
import wave

RATE = 22050
OUT = os.path.join(os.path.dirname(__file__), "..", "lib", "swfList", "sounds")


def envelope(i, n, attack=0.01, release=0.2):
    t = i / RATE
    total = n / RATE
    a = min(1.0, t / attack) if attack > 0 else 1.0
    r = min(1.0, (total - t) / release) if release > 0 else 1.0
    return max(0.0, min(a, r))


def tone(notes, volume=0.45, wave_kind="sine"):
    """notes: list of (frequency Hz or 0 for rest, seconds)."""
    samples = []
    for freq, seconds in notes:
        n = int(RATE * seconds)
        for i in range(n):
            t = i / RATE
            if freq <= 0:
                v = 0.0
            elif wave_kind == "square":
                v = 0.6 if math.sin(2 * math.pi * freq * t) >= 0 else -0.6
            else:
                v = math.sin(2 * math.pi * freq * t) + 0.3 * math.sin(4 * math.pi * freq * t)
                v /= 1.3
            samples.append(v * volume * envelope(i, n, release=min(0.2, seconds / 2)))
    return samples


def noise_burst(seconds, volume=0.35, seed=7):
    n = int(RATE * seconds)
    x = seed
    out = []
    for i in range(n):
        x = (1103515245 * x + 12345) & 0x7FFFFFFF
        out.append(((x / 0x7FFFFFFF) * 2 - 1) * volume * (1 - i / n) ** 2)
    return out


def write(name, samples):
    os.makedirs(OUT, exist_ok=True)
    path = os.path.join(OUT, name)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))
    print(path, os.path.getsize(path))


def music():
    # A calm four-bar loop in A minor: bass and a simple melody, 6.4 seconds.
    beat = 0.4
    melody = [440, 523, 659, 587, 523, 494, 440, 0, 392, 440, 494, 523, 494, 440, 392, 0]
    bass = [110, 110, 87, 87, 98, 98, 82, 82]
    out = []
    for bar in range(len(melody)):
        n = int(RATE * beat)
        for i in range(n):
            t = i / RATE
            m = melody[bar]
            b = bass[bar // 2]
            v = 0.0
            if m:
                v += 0.5 * math.sin(2 * math.pi * m * t) * envelope(i, n, 0.02, 0.15)
            v += 0.35 * math.sin(2 * math.pi * b * t)
            out.append(v * 0.5)
    return out


write("castHit.wav", tone([(660, 0.08), (880, 0.08), (1320, 0.16)]))
write("castMiss.wav", tone([(520, 0.1), (390, 0.2)]))
write("fightHit.wav", noise_burst(0.12) + tone([(220, 0.12)], 0.5, "square"))
write("fightMiss.wav", noise_burst(0.25, 0.2, 11))
write("stealFail.wav", tone([(330, 0.12), (247, 0.24)], 0.4, "square"))
write("stealSuccess.wav", tone([(784, 0.07), (988, 0.07), (1175, 0.07), (1568, 0.14)]))
write("fantasyEpic.wav", music())
