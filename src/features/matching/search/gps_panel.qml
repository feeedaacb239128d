import Velmora

GpsPanelBody {}
