/* Preloaded into a sanitized program: dlclose does nothing, so the libraries loaded while it
   runs (the graphics driver, the window system's and sound system's back ends) stay mapped
   until the leak check at exit. Unloaded, the memory they still held would be reported as
   leaked from unknown places. */
int dlclose(void* handle) {
  (void)handle;
  return 0;
}
