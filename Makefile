# make run: build the program and start it. make test: build everything and run every test, then the
# engines' tests again under the sanitizers.
# Both install the Debian packages they need when they are missing.

BUILD  ?= build
# The engines and their tests again, under AddressSanitizer and UndefinedBehaviorSanitizer.
SANITIZE_BUILD ?= $(BUILD)-sanitize
JOBS   ?= $(shell nproc)
# WERROR=ON makes every compiler warning stop the build, as the CI builds.
WERROR ?= OFF
SUDO   := $(if $(filter 0,$(shell id -u)),,sudo)

# What building and running takes (Qt's Linguist tools, which compile the translations, and Qt's own
# translations, which are embedded with them; Qt's Wayland plugin, so that a Wayland session shows
# the windows sharp, and xdg-open for "Open", as the package recommends), and what the tests take
# besides: a real X server with a window manager for the smoke test, the desktop-file and AppStream
# validators, the Debian packaging tools and lintian.
RUN_PACKAGES  := cmake make g++ qt6-base-dev qt6-l10n-tools qt6-tools-dev qt6-translations-l10n \
                 fonts-liberation fonts-comic-neue qt6-wayland xdg-utils
TEST_PACKAGES := e2fsprogs xvfb xdotool openbox desktop-file-utils appstream dpkg-dev file \
                 binutils lintian

.PHONY: run test clean

# One apt-get update, then one apt-get install of whatever is missing. The install waits for
# another apt to finish (an automatic upgrade on a fresh machine) rather than failing.
define install-missing
	@missing=""; \
	for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y $$missing; \
	fi
endef

# $(1): whether the tests and benchmarks are configured too.
define configure
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIGHTMILL_WERROR=$(WERROR) \
	    -DBUILD_TESTING=$(1) -DBRIGHTMILL_BENCHMARKS=$(1)
endef

# Only the program: the tests and benchmarks are make test's.
run:
	$(call install-missing,$(RUN_PACKAGES))
	$(call configure,OFF)
	cmake --build $(BUILD) --parallel $(JOBS) --target brightmill
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ] && [ -z "$$QT_QPA_PLATFORM" ]; then \
	    echo "Brightmill is built ($(BUILD)/brightmill) but cannot start here: it opens windows, and this" >&2; \
	    echo "session has no graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2; \
	    echo "Run 'make run' again from a terminal in your desktop session." >&2; \
	    exit 1; \
	fi
	$(BUILD)/brightmill

# Then brightmill_core and the tests that link it alone, built again with AddressSanitizer and
# UndefinedBehaviorSanitizer (BRIGHTMILL_SANITIZE_CORE) and run: any report fails. Unoptimised, so that
# nothing the sanitizers look for is optimised away and each report names its line. (The sanitizers'
# runtimes come with g++.)
test:
	$(call install-missing,$(RUN_PACKAGES) $(TEST_PACKAGES))
	$(call configure,ON)
	cmake --build $(BUILD) --parallel $(JOBS)
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug -DBRIGHTMILL_WERROR=$(WERROR) -DBRIGHTMILL_SANITIZE_CORE=ON
	cmake --build $(SANITIZE_BUILD) --parallel $(JOBS)
	cd $(SANITIZE_BUILD) && ctest --output-on-failure --parallel $(JOBS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD)
