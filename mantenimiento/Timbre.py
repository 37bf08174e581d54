#!/usr/bin/env python3
"""Writes Timbre.wav, the default school bell: a clapper striking a small
bell about eighteen times a second for two seconds, then the ring dying out.
Synthesised from scratch, so it carries no one else's rights.
Run: python3 Timbre.py  (writes Timbre.wav beside this script)"""
import math
import os
import struct
import wave

FRECUENCIA = 16000
GOLPES_POR_SEGUNDO = 18
DURACION_GOLPES = 2.0
DURACION = 2.8
# Partials of a small bell (ratios to the strike tone) and their weights.
PARCIALES = [(1.0, 1.0), (2.0, 0.5), (2.76, 0.35), (5.4, 0.2), (8.93, 0.1)]
TONO = 1400.0


def muestra(t):
    total = 0.0
    golpes = min(int(t * GOLPES_POR_SEGUNDO), int(DURACION_GOLPES * GOLPES_POR_SEGUNDO) - 1)
    # Each strike rings on; the last few still sound while the next ones land.
    for g in range(max(0, golpes - 6), golpes + 1):
        dt = t - g / GOLPES_POR_SEGUNDO
        if dt < 0:
            continue
        for razon, peso in PARCIALES:
            total += peso * math.exp(-dt * (6.0 + 4.0 * razon)) * math.sin(2 * math.pi * TONO * razon * dt)
    return total


def main():
    destino = os.path.join(os.path.dirname(os.path.abspath(__file__)), "Timbre.wav")
    valores = [muestra(i / FRECUENCIA) for i in range(int(DURACION * FRECUENCIA))]
    pico = max(abs(v) for v in valores)
    with wave.open(destino, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(FRECUENCIA)
        w.writeframes(b"".join(struct.pack("<h", int(v / pico * 0.8 * 32767)) for v in valores))


if __name__ == "__main__":
    main()
