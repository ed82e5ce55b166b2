"""Short synthesised sounds, written as 8-bit mono WAV at 11025 Hz (small files, enough for effects).

Every sound is a sum of a few voices (tones, sweeps, noise) under an envelope; the random noise is
seeded so the output is the same on every run.
"""

import io
import math
import random
import wave

RATE = 11025


def _envelope(t, length, attack, release):
    if t < attack:
        return t / attack
    if t > length - release:
        return max(0.0, (length - t) / release)
    return 1.0


def tone(freq, length, volume=0.6, wave_kind="sine", attack=0.005, release=0.05, sweep_to=None,
         decay=0.0):
    samples = []
    phase = 0.0
    n = int(RATE * length)
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq + (sweep_to - freq) * (t / length)
        phase += 2 * math.pi * f / RATE
        if wave_kind == "sine":
            v = math.sin(phase)
        elif wave_kind == "square":
            v = 1.0 if math.sin(phase) >= 0 else -1.0
        else:  # triangle
            v = 2 / math.pi * math.asin(math.sin(phase))
        amp = volume * _envelope(t, length, attack, release) * math.exp(-decay * t)
        samples.append(v * amp)
    return samples


def noise(length, volume=0.6, decay=8.0, seed=1, smooth=0.0, attack=0.002):
    rng = random.Random(seed)
    samples = []
    last = 0.0
    for i in range(int(RATE * length)):
        t = i / RATE
        raw = rng.uniform(-1, 1)
        last = last * smooth + raw * (1 - smooth)
        samples.append(last * volume * min(1.0, t / attack) * math.exp(-decay * t))
    return samples


def mix(*voices, offsets=None):
    offsets = offsets or [0.0] * len(voices)
    length = max(int(o * RATE) + len(v) for v, o in zip(voices, offsets))
    out = [0.0] * length
    for voice, offset in zip(voices, offsets):
        start = int(offset * RATE)
        for i, s in enumerate(voice):
            out[start + i] += s
    return out


def wav(samples):
    buffer = io.BytesIO()
    with wave.open(buffer, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 127 * max(-1.0, min(1.0, s)))))
                            for s in samples))
    return buffer.getvalue()


def melody(notes, beat, volume=0.35):
    """notes: (semitones above A3 or None for a rest, beats)."""
    voices, offsets, at = [], [], 0.0
    for note, beats in notes:
        if note is not None:
            freq = 220.0 * 2 ** (note / 12)
            voices.append(tone(freq, beats * beat * 0.95, volume, "square", release=0.03,
                               decay=2.0))
            offsets.append(at)
        at += beats * beat
    total = mix(*voices, offsets=offsets)
    return total + [0.0] * max(0, int(at * RATE) - len(total))
