#!/usr/bin/env python3
"""Makes the sound player's clips in data/sounds with Python's standard library alone: short synthesised
tones written as 16-bit mono WAV files at 44.1 kHz, which SDL2_mixer plays. The noise comes from a fixed
sequence, so running it again writes the same files, byte for byte.

    tools/make-sounds.py [OUTPUT_FOLDER]    (default: data/sounds next to this script)
"""

import array
import math
import sys
import wave
from pathlib import Path

RATE = 44100
PEAK = 0.8  # of full scale: the sound player sets each clip's volume, so every clip peaks alike


def silence(seconds):
    return [0.0] * int(RATE * seconds)


def tone(seconds, start_hz, end_hz=None, attack=0.004, decay=8.0, harmonics=(1.0,)):
    """A tone that glides from start_hz to end_hz, rises in `attack` seconds and fades exponentially."""
    end_hz = start_hz if end_hz is None else end_hz
    samples = []
    phase = 0.0
    count = int(RATE * seconds)
    for index in range(count):
        t = index / RATE
        frequency = start_hz + (end_hz - start_hz) * index / count
        phase += 2 * math.pi * frequency / RATE
        envelope = min(1.0, t / attack) * math.exp(-decay * t)
        value = sum(weight * math.sin(phase * (order + 1)) for order, weight in enumerate(harmonics))
        samples.append(envelope * value)
    return samples


def noise(seconds, decay, smoothing):
    """A burst of noise, low-passed by `smoothing` (0 to 1, more is duller), from a fixed sequence."""
    state = 12345
    level = 0.0
    samples = []
    for index in range(int(RATE * seconds)):
        state = (state * 1103515245 + 12345) % 2**31
        white = state / 2**30 - 1.0
        level = smoothing * level + (1 - smoothing) * white
        samples.append(level * math.exp(-decay * index / RATE))
    return samples


def mix(*layers):
    length = max(len(layer) for layer in layers)
    return [sum(layer[index] for layer in layers if index < len(layer)) for index in range(length)]


def then(*parts):
    return [sample for part in parts for sample in part]


def tap():
    """A short, bright click of a button."""
    return mix(tone(0.06, 1400, 800, attack=0.001, decay=70), noise(0.01, 400, 0.3))


def refusal():
    """Two low buzzes going down: something cannot be done."""
    buzz = dict(attack=0.005, decay=9, harmonics=(1.0, 0.0, 0.35, 0.0, 0.15))
    return then(tone(0.11, 233, 220, **buzz), silence(0.03), tone(0.16, 196, 175, **buzz))


def success():
    """A rising chime, C E G C: a purchase or a claim went through."""
    bell = dict(attack=0.003, decay=9, harmonics=(1.0, 0.25, 0.1))
    notes = [tone(0.09 if index < 3 else 0.4, hz, **bell) for index, hz in enumerate((523.25, 659.25, 783.99,
                                                                                       1046.5))]
    return then(*notes)


def harvest():
    """A soft pop of a crop picked up; it may play many times a second, so it is short and mellow."""
    return mix(tone(0.08, 620, 280, attack=0.002, decay=45, harmonics=(1.0, 0.2)), noise(0.03, 120, 0.85))


CLIPS = {"Tap": tap, "Refusal": refusal, "Success": success, "Harvest": harvest}


def fade_out(samples, seconds=0.01):
    """Ends a clip at silence: a tone cut while it still sounds would click."""
    count = min(len(samples), int(RATE * seconds))
    for index in range(count):
        samples[len(samples) - count + index] *= 1 - (index + 1) / count
    return samples


def write(folder, name, samples):
    samples = fade_out(samples)
    loudest = max(abs(sample) for sample in samples)
    scale = PEAK * 32767 / loudest
    frames = array.array("h", (round(sample * scale) for sample in samples))
    if sys.byteorder == "big":
        frames.byteswap()  # WAV holds little-endian samples
    with wave.open(str(Path(folder) / f"{name}.wav"), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(frames.tobytes())


def main():
    root = Path(__file__).resolve().parent.parent
    folder = Path(sys.argv[1]) if len(sys.argv) > 1 else root / "data" / "sounds"
    folder.mkdir(parents=True, exist_ok=True)
    for name, make in CLIPS.items():
        write(folder, name, make())
    print(f"make-sounds: wrote {len(CLIPS)} clips to {folder}", file=sys.stderr)


if __name__ == "__main__":
    main()
