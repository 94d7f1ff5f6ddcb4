"""Illustration kit for the gallery pictures: a supersampled canvas, a jointed
person, animals, props and scenery, and the scenes built from them."""
