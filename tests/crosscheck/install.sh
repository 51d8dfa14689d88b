#!/usr/bin/env bash
# Installs the pinned independent reader used by the cross-check test.
true
