"""Plays the scores of content/sound into WAV files, 16-bit mono at the mixer's rate."""

import io
import sys
import wave
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from output import CONTENT, mirror

sys.path.insert(0, str(CONTENT / "sound"))

import effects
import music
from synth import RATE

SCORES = {
    f"{name}.wav": (play, book.LOUDNESS_OF.get(name, book.LOUDNESS))
    for book in (music, effects)
    for name, play in book.CLIPS.items()
}


def render(name: str) -> bytes:
    play, decibels = SCORES[name]
    data = io.BytesIO()
    with wave.open(data, "wb") as file:
        file.setnchannels(1)
        file.setsampwidth(2)
        file.setframerate(RATE)
        file.writeframes(play().pcm(decibels))
    return data.getvalue()


if __name__ == "__main__":
    with ProcessPoolExecutor(4) as workers:
        mirror(Path(sys.argv[1]) / "builtin" / "sound", dict(zip(SCORES, workers.map(render, SCORES))))
