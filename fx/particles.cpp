// Until the particle systems exist no effect is shown.
#include "fx/particles.h"

void InitParticles() {}
void LoadParticlePrototypes() {}
int StartEffect(int) { return -1; }
void SetEffectPoint(int, int, int) {}
void SetEffectRect(int, int, int, int, int) {}
void UpdateParticles() {}
void DrawParticles(int) {}
void ClearParticles() {}
int LiveParticleCount() { return 0; }
