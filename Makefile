# make run: build and start the program. make test: build and run every test.
# Both install the Debian packages they need when they are missing.

BUILD ?= build
JOBS  ?= $(shell nproc)
SUDO  := $(if $(filter 0,$(shell id -u)),,sudo)

# What building and running takes, and what the tests take besides: a real X server with a
# window manager for the smoke test, the desktop-file and AppStream validators, and the
# Debian packaging tools.
RUN_PACKAGES  := cmake make g++ qt6-base-dev fonts-liberation fonts-comic-neue
TEST_PACKAGES := e2fsprogs xvfb xdotool openbox desktop-file-utils appstream dpkg-dev file

.PHONY: run test build clean

define install-missing
	@missing=""; \
	for p in $(1); do \
	    dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	    echo "Installing:$$missing"; \
	    $(SUDO) apt-get update && \
	    $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi
endef

build:
	$(call install-missing,$(RUN_PACKAGES) $(if $(filter test,$(MAKECMDGOALS)),$(TEST_PACKAGES)))
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) --parallel $(JOBS)

run: build
	$(BUILD)/brightmill

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)

clean:
	rm -rf $(BUILD)
