#!/usr/bin/env python3
"""Prints the salted digest of a kiosk PIN in the form the kiosk page checks:
pbkdf2-sha256$<iterations>$<salt base64>$<digest base64>."""
import base64
import hashlib
import os
import sys

ITERATIONS = 100_000

pin = sys.argv[1]
salt = os.urandom(16)
digest = hashlib.pbkdf2_hmac("sha256", pin.encode("utf-8"), salt, ITERATIONS, 32)
print("pbkdf2-sha256$%d$%s$%s" % (ITERATIONS, base64.b64encode(salt).decode(), base64.b64encode(digest).decode()))
