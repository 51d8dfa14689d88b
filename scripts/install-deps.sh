#!/usr/bin/env bash
# Installs what building, running and testing need (Debian 12, as root).
# WebEngine renders the PDF invoices; its helper process QtWebEngineProcess comes
# in the -bin package, which --no-install-recommends would leave out; Qt PDF turns
# the pages into pictures for the preview and for printers. poppler-utils
# reads the PDFs back in the tests. libqrencode draws the payment QR code;
# zbar-tools reads it back in its test. libqpdf makes the hybrid e-invoice
# PDF/A-3 with the sRGB profile of icc-profiles-free built in; qpdf reads it back.
# libxml2 checks every e-invoice against its XML schema before it is written.
set -euo pipefail
packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools libgl-dev mdbtools mdbtools-dev
          clang libclang-rt-14-dev
          libglib2.0-dev libsqlite3-dev xvfb xauth fonts-dejavu-core fonts-liberation2 time
          qt6-webengine-dev libqt6webenginecore6-bin qt6-pdf-dev poppler-utils
          libqrencode-dev zbar-tools libqpdf-dev qpdf icc-profiles-free libxml2-dev
          # The Debian package: its icons, its manual page and the checks its test runs.
          librsvg2-bin dpkg-dev file desktop-file-utils appstream lintian man-db groff-base
          # The e-invoice tests: the official rules run in Saxon, the schemas in xmllint.
          libsaxonhe-java default-jre-headless libxml2-utils)
# Node.js runs the independent reader of the cross-check; a machine that ships
# its own Node.js (with npm bundled) keeps it, since Debian's npm conflicts with it.
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    packages+=(nodejs npm)
fi
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    $SUDO apt-get update
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
